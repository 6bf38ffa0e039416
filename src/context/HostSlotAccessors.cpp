#include "context/Forwarding.h"
#include "records/HostRecords.h"
#include "records/ThemeData.h"

namespace {

const HostSlots& slotsOrInitial()
{
    static const auto& initial = *new HostSlots;
    const GlobalData* context = CommonFun::getGlobalData();
    return context ? *context : initial;
}

} // namespace

qint64 CommonFun::getPresetA()
{
    return slotsOrInitial().getPresetA();
}

void CommonFun::setPresetA(qint64 value)
{
    callContext(&GlobalData::setPresetA, value);
}

qint64 CommonFun::getPresetB()
{
    return slotsOrInitial().getPresetB();
}

void CommonFun::setPresetB(qint64 value)
{
    callContext(&GlobalData::setPresetB, value);
}

qint64 CommonFun::getPresetC()
{
    return slotsOrInitial().getPresetC();
}

void CommonFun::setPresetC(qint64 value)
{
    callContext(&GlobalData::setPresetC, value);
}

qint64 CommonFun::getPresetD()
{
    return slotsOrInitial().getPresetD();
}

void CommonFun::setPresetD(qint64 value)
{
    callContext(&GlobalData::setPresetD, value);
}

qint64 CommonFun::getPresetE()
{
    return slotsOrInitial().getPresetE();
}

void CommonFun::setPresetE(qint64 value)
{
    callContext(&GlobalData::setPresetE, value);
}

qint64 CommonFun::getPresetF()
{
    return slotsOrInitial().getPresetF();
}

void CommonFun::setPresetF(qint64 value)
{
    callContext(&GlobalData::setPresetF, value);
}

bool CommonFun::getHostFlag1()
{
    return callContext(&GlobalData::getHostFlag1);
}

void CommonFun::setHostFlag1(bool flag)
{
    callContext(&GlobalData::setHostFlag1, flag);
}

bool CommonFun::getHostFlag2()
{
    return callContext(&GlobalData::getHostFlag2);
}

void CommonFun::setHostFlag2(bool flag)
{
    callContext(&GlobalData::setHostFlag2, flag);
}

bool CommonFun::getHostFlag3()
{
    return callContext(&GlobalData::getHostFlag3);
}

void CommonFun::setHostFlag3(bool flag)
{
    callContext(&GlobalData::setHostFlag3, flag);
}

int CommonFun::getHostValue1()
{
    return callContext(&GlobalData::getHostValue1);
}

void CommonFun::setHostValue1(int value)
{
    callContext(&GlobalData::setHostValue1, value);
}

QList<FourStrings> CommonFun::getFourStringsList()
{
    return callContext(&GlobalData::getFourStringsList);
}

void CommonFun::setFourStringsList(const QList<FourStrings>& list)
{
    callContext(&GlobalData::setFourStringsList, list);
}

QList<SixStringsAndInt> CommonFun::getSixStringsAndIntList()
{
    return callContext(&GlobalData::getSixStringsAndIntList);
}

void CommonFun::setSixStringsAndIntList(const QList<SixStringsAndInt>& list)
{
    callContext(&GlobalData::setSixStringsAndIntList, list);
}

QList<SevenStrings> CommonFun::getSevenStringsList()
{
    return callContext(&GlobalData::getSevenStringsList);
}

QList<ThemeData> CommonFun::getThemeList()
{
    return callContext(&GlobalData::getThemeList);
}

QObject* CommonFun::getReservedPool()
{
    return callContext(&GlobalData::getReservedPool);
}

void CommonFun::releaseReservedPool()
{
    callContext(&GlobalData::releaseReservedPool);
}

QStringList CommonFun::getTextList()
{
    return callContext(&GlobalData::getTextList);
}

void CommonFun::appendText(const QString& text)
{
    callContext(&GlobalData::appendText, text);
}

void CommonFun::setTextSetMember(const QString& text, bool add)
{
    callContext(&GlobalData::setTextSetMember, text, add);
}

bool CommonFun::containsTextSetMember(const QString& text)
{
    return callContext(&GlobalData::containsTextSetMember, text);
}

void CommonFun::setTaggedTextMap(const QMap<QString, QString>& map)
{
    callContext(&GlobalData::setTaggedTextMap, map);
}

void CommonFun::putTaggedText(const QString& key, const QString& text)
{
    callContext(&GlobalData::putTaggedText, key, text);
}

QString CommonFun::getTaggedText(const QString& key)
{
    return callContext(&GlobalData::getTaggedText, key);
}
