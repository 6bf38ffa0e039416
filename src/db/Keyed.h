#pragma once

#include <QList>
#include <QMap>
#include <QString>

/// The records by one of their texts. A later record replaces an earlier one with the same key.
template <typename Record, typename RecordOrBase>
QMap<QString, Record> keyedBy(QString RecordOrBase::*key, const QList<Record>& records)
{
    QMap<QString, Record> map;
    for (const Record& record : records)
        map.insert(record.*key, record);
    return map;
}

/// The same without the record whose key is empty.
template <typename Record>
QMap<QString, Record> keyedByNonEmpty(QString Record::*key, const QList<Record>& records)
{
    QMap<QString, Record> map = keyedBy(key, records);
    map.remove(QString());
    return map;
}
