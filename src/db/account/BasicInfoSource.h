#pragma once

#include "db/Table.h"

#include <QStringList>

#include <vector>

/// What a new file takes over from the basicInfo.db of an older client: the rows of last_time with these keys, and
/// every row of these tables.
struct TakenOver
{
    QStringList stamps;
    std::vector<const Table*> tables;
};

/// What sessionManager.db and duuInfo.db take over. Defined with their tables.
const TakenOver& takenOverBySessions();
const TakenOver& takenOverByDuus();

/// basicInfo.db, attached to another file's connection for the one-time copy, unless it is attached already. A table
/// that the source lacks is left out, silently, and the others go on. Attach it before a transaction, which refuses it.
class BasicInfoSource
{
public:
    BasicInfoSource(const QSqlDatabase& target, const QString& basicInfoPath);
    ~BasicInfoSource();
    Q_DISABLE_COPY_MOVE(BasicInfoSource)

    /// Whether it holds any of those rows, or cannot tell: a new account's holds none, and is not copied from.
    bool holdsAny(const TakenOver& rows) const;
    /// Copies them all, the stamps in place of any seed.
    void copy(const TakenOver& rows) const;
    /// Copies those rows of last_time, in place of any seed.
    void copyStamps(const QStringList& keys) const;
    /// Copies every row. A column of the upgrade list that the source lacks is left NULL.
    void copy(const Table& table) const;

private:
    QStringList columns(const QString& table, const QString& schema) const;

    QSqlDatabase m_target;
    bool m_isAttachedHere;
};
