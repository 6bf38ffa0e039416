#pragma once

#include "records/EmptyText.h"
#include "records/HostRecords.h"
#include "records/ThemeData.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QObject;
class QSqlDatabase;

/// The part of the context that the library only stores and hands back: the meaning of these values is the host's.
/// There is no lock. The records are those of records/HostRecords.h.
class HostSlots
{
public:
    HostSlots();
    ~HostSlots();
    Q_DISABLE_COPY_MOVE(HostSlots)

    void* getReservedObject1() const { return m_reservedObject1; }
    void setReservedObject1(void* object) { m_reservedObject1 = object; }
    void* getReservedObject2() const { return m_reservedObject2; }
    void setReservedObject2(void* object) { m_reservedObject2 = object; }
    QSqlDatabase* getReservedConnection1() const { return m_reservedConnection1; }
    void setReservedConnection1(QSqlDatabase* object) { m_reservedConnection1 = object; }
    QSqlDatabase* getReservedConnection2() const { return m_reservedConnection2; }
    void setReservedConnection2(QSqlDatabase* object) { m_reservedConnection2 = object; }
    QSqlDatabase* getReservedConnection3() const { return m_reservedConnection3; }
    void setReservedConnection3(QSqlDatabase* object) { m_reservedConnection3 = object; }
    QObject* getReservedPool() const { return m_reservedPool; }
    void setReservedPool(QObject* object) { m_reservedPool = object; }
    /// Deletes the reserved pool, if there is one.
    void releaseReservedPool();

    bool getHostFlag1() const { return m_hostFlag1; }
    void setHostFlag1(bool flag) { m_hostFlag1 = flag; }
    bool getHostFlag2() const { return m_hostFlag2; }
    void setHostFlag2(bool flag) { m_hostFlag2 = flag; }
    bool getHostFlag3() const { return m_hostFlag3; }
    void setHostFlag3(bool flag) { m_hostFlag3 = flag; }
    int getHostValue1() const { return m_hostValue1; }
    void setHostValue1(int value) { m_hostValue1 = value; }
    int getHostValue2() const { return m_hostValue2; }
    void setHostValue2(int value) { m_hostValue2 = value; }
    qint64 getHostNumber1() const { return m_hostNumber1; }
    void setHostNumber1(qint64 value) { m_hostNumber1 = value; }
    qint64 getHostNumber2() const { return m_hostNumber2; }
    void setHostNumber2(qint64 value) { m_hostNumber2 = value; }

    qint64 getPresetA() const { return m_presetA; }
    void setPresetA(qint64 value) { m_presetA = value; }
    qint64 getPresetB() const { return m_presetB; }
    void setPresetB(qint64 value) { m_presetB = value; }
    qint64 getPresetC() const { return m_presetC; }
    void setPresetC(qint64 value) { m_presetC = value; }
    qint64 getPresetD() const { return m_presetD; }
    void setPresetD(qint64 value) { m_presetD = value; }
    qint64 getPresetE() const { return m_presetE; }
    void setPresetE(qint64 value) { m_presetE = value; }
    qint64 getPresetF() const { return m_presetF; }
    void setPresetF(qint64 value) { m_presetF = value; }

    // These texts are never null.
    QString getHostText1() const { return orEmpty(m_hostText1); }
    void setHostText1(const QString& text) { m_hostText1 = text; }
    QString getHostText2() const { return orEmpty(m_hostText2); }
    void setHostText2(const QString& text) { m_hostText2 = text; }
    QString getHostText3() const { return orEmpty(m_hostText3); }
    void setHostText3(const QString& text) { m_hostText3 = text; }
    QString getHostText4() const { return orEmpty(m_hostText4); }
    void setHostText4(const QString& text) { m_hostText4 = text; }
    QString getHostText5() const { return orEmpty(m_hostText5); }
    void setHostText5(const QString& text) { m_hostText5 = text; }

    QList<int> getIntList() const { return m_intList; }
    void setIntList(const QList<int>& list) { m_intList = list; }
    QMap<QString, QString> getTextMap1() const { return m_textMap1; }
    void setTextMap1(const QMap<QString, QString>& map) { m_textMap1 = map; }
    QMap<QString, QString> getTextMap2() const { return m_textMap2; }
    void setTextMap2(const QMap<QString, QString>& map) { m_textMap2 = map; }
    QMap<QString, QStringList> getTextListMap1() const { return m_textListMap1; }
    void setTextListMap1(const QMap<QString, QStringList>& map) { m_textListMap1 = map; }
    QMap<QString, QStringList> getTextListMap2() const { return m_textListMap2; }
    void setTextListMap2(const QMap<QString, QStringList>& map) { m_textListMap2 = map; }
    /// The lowest key of textListMap2 whose list holds the text; empty when none does.
    QString findTextListKey(const QString& text) const;

    QList<ThemeData> getThemeList() const;
    void setThemeList(const QList<ThemeData>& list);
    QList<FourStrings> getFourStringsList() const;
    void setFourStringsList(const QList<FourStrings>& list);
    QList<SevenStrings> getSevenStringsList() const;
    void setSevenStringsList(const QList<SevenStrings>& list);
    QList<SixStringsAndInt> getSixStringsAndIntList() const;
    void setSixStringsAndIntList(const QList<SixStringsAndInt>& list);
    QMap<QString, IntAndSixStrings> getRecordMap1() const;
    void setRecordMap1(const QMap<QString, IntAndSixStrings>& map);
    QMap<QString, IntAndSixStrings> getRecordMap2() const;
    void setRecordMap2(const QMap<QString, IntAndSixStrings>& map);
    QMap<QString, QList<IntAndSixStrings>> getRecordListMap() const;
    void setRecordListMap(const QMap<QString, QList<IntAndSixStrings>>& map);

    QStringList getTextList() const { return m_textList; }
    void appendText(const QString& text) { m_textList.append(text); }

    /// Adds the text to a set, or removes it.
    void setTextSetMember(const QString& text, bool add);
    bool containsTextSetMember(const QString& text) const { return m_textSet.contains(text); }

    void setTaggedTextMap(const QMap<QString, QString>& map) { m_taggedTextMap = map; }
    void putTaggedText(const QString& key, const QString& text) { m_taggedTextMap.insert(key, text); }
    /// "1" and the key's text, or "2" when there is none.
    QString getTaggedText(const QString& key) const;

private:
    void* m_reservedObject1 = nullptr;
    void* m_reservedObject2 = nullptr;
    QSqlDatabase* m_reservedConnection1 = nullptr;
    QSqlDatabase* m_reservedConnection2 = nullptr;
    QSqlDatabase* m_reservedConnection3 = nullptr;
    QObject* m_reservedPool = nullptr;
    bool m_hostFlag1 = false;
    bool m_hostFlag2 = false;
    bool m_hostFlag3 = false;
    int m_hostValue1 = 0;
    int m_hostValue2 = 0;
    qint64 m_hostNumber1 = 0;
    qint64 m_hostNumber2 = 0;
    qint64 m_presetA = 100;
    qint64 m_presetB = 32;
    qint64 m_presetC = 8;
    qint64 m_presetD = 16;
    qint64 m_presetE = 5;
    qint64 m_presetF = 50;
    QString m_hostText1;
    QString m_hostText2;
    QString m_hostText3;
    QString m_hostText4;
    QString m_hostText5;
    QList<int> m_intList;
    QMap<QString, QString> m_textMap1;
    QMap<QString, QString> m_textMap2;
    QMap<QString, QStringList> m_textListMap1;
    QMap<QString, QStringList> m_textListMap2;
    QList<ThemeData> m_themeList;
    QList<FourStrings> m_fourStringsList;
    QList<SevenStrings> m_sevenStringsList;
    QList<SixStringsAndInt> m_sixStringsAndIntList;
    QMap<QString, IntAndSixStrings> m_recordMap1;
    QMap<QString, IntAndSixStrings> m_recordMap2;
    QMap<QString, QList<IntAndSixStrings>> m_recordListMap;
    QStringList m_textList;
    QStringList m_textSet;
    QMap<QString, QString> m_taggedTextMap;
};
