#include "context/HostSlots.h"

#include "records/HostRecords.h"
#include "records/ThemeData.h"

#include <QObject>

#include <utility>

HostSlots::HostSlots() = default;
HostSlots::~HostSlots() = default;

void HostSlots::releaseReservedPool()
{
    delete std::exchange(m_reservedPool, nullptr);
}

QString HostSlots::findTextListKey(const QString& text) const
{
    for (auto entry = m_textListMap2.begin(); entry != m_textListMap2.end(); ++entry) {
        if (entry->contains(text))
            return entry.key();
    }
    return {};
}

void HostSlots::setTextSetMember(const QString& text, bool add)
{
    m_textSet.removeOne(text);
    if (add)
        m_textSet.append(text);
}

QString HostSlots::getTaggedText(const QString& key) const
{
    return m_taggedTextMap.contains(key) ? '1' + m_taggedTextMap.value(key) : QStringLiteral("2");
}

QList<ThemeData> HostSlots::getThemeList() const
{
    return m_themeList;
}

void HostSlots::setThemeList(const QList<ThemeData>& list)
{
    m_themeList = list;
}

QList<FourStrings> HostSlots::getFourStringsList() const
{
    return m_fourStringsList;
}

void HostSlots::setFourStringsList(const QList<FourStrings>& list)
{
    m_fourStringsList = list;
}

QList<SevenStrings> HostSlots::getSevenStringsList() const
{
    return m_sevenStringsList;
}

void HostSlots::setSevenStringsList(const QList<SevenStrings>& list)
{
    m_sevenStringsList = list;
}

QList<SixStringsAndInt> HostSlots::getSixStringsAndIntList() const
{
    return m_sixStringsAndIntList;
}

void HostSlots::setSixStringsAndIntList(const QList<SixStringsAndInt>& list)
{
    m_sixStringsAndIntList = list;
}

QMap<QString, IntAndSixStrings> HostSlots::getRecordMap1() const
{
    return m_recordMap1;
}

void HostSlots::setRecordMap1(const QMap<QString, IntAndSixStrings>& map)
{
    m_recordMap1 = map;
}

QMap<QString, IntAndSixStrings> HostSlots::getRecordMap2() const
{
    return m_recordMap2;
}

void HostSlots::setRecordMap2(const QMap<QString, IntAndSixStrings>& map)
{
    m_recordMap2 = map;
}

QMap<QString, QList<IntAndSixStrings>> HostSlots::getRecordListMap() const
{
    return m_recordListMap;
}

void HostSlots::setRecordListMap(const QMap<QString, QList<IntAndSixStrings>>& map)
{
    m_recordListMap = map;
}
