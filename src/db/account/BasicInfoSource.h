#pragma once

#include "db/Table.h"

#include <QStringList>

/// basicInfo.db, attached to another file's connection for the one-time copy, unless it is attached already. A table
/// that the source lacks is left out, silently, and the others go on. Attach it before a transaction, which refuses it.
class BasicInfoSource
{
public:
    BasicInfoSource(const QSqlDatabase& target, const QString& basicInfoPath);
    ~BasicInfoSource();
    Q_DISABLE_COPY_MOVE(BasicInfoSource)

    /// Copies those rows of last_time, in place of any seed.
    void copyStamps(const QStringList& keys) const;
    /// Copies every row. A column of the upgrade list that the source lacks is left NULL.
    void copy(const Table& table) const;

private:
    QStringList columns(const QString& table, const QString& schema) const;

    QSqlDatabase m_target;
    bool m_isAttachedHere;
};
