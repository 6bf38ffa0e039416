#pragma once

// The tables of ding and duu messages: their column mapping, and the statements that both stores are made of.

#include "db/DB.h"
#include "db/DuuDBManager.h"
#include "db/sql/Sql.h"
#include "records/DingMsgData.h"
#include "records/DuuMsgData.h"

/// Which messages a kind of list holds, and in which order. A "?" in a condition is the signed-in user's id.
struct AckedMsgFilter
{
    int kind;
    const char* condition; ///< Null for the list of all messages, which also ignores the time bound.
    const char* order = "time DESC";
};

/// The values of a filter's condition.
QVariantList myIdFor(const char* condition);

/// The values of "LIMIT ? OFFSET ?" for a page, counted from 1.
QVariantList pageBounds(int page, int pageSize);

/// A row of "SELECT createrJid, count(...)".
CreaterCountData readCreaterCount(const sql::Row& row);

template <typename Tables, typename Record, typename File>
struct AckedMsgTables
{
    static QSqlDatabase getDatabase() { return File::getDatabase(); }
    static QSqlDatabase getThreadDatabase() { return File::getThreadDatabase(); }

    static QString select(const QString& columns) { return "SELECT " + columns + " FROM " + Tables::kMessages; }

    static sql::Result update(const QString& sessionId, const sql::Fields& fields)
    {
        return sql::update(getThreadDatabase(), Tables::kMessages, {{"sessionId", sessionId}}, fields);
    }

    /// The messages that the rest of a SELECT yields.
    template <typename... Arguments>
    static QList<Record> find(const QString& rest, const Arguments&... arguments)
    {
        return sql::rows(getDatabase(), Tables::read, select(Tables::columns()) + rest, arguments...);
    }

    static Record findOne(const QString& sessionId) { return find(" WHERE sessionId = ?", sessionId).value(0); }

    static QList<Record> pageByCreater(const QString& createrJid, int page, int pageSize)
    {
        return find(" WHERE createrJid = ? ORDER BY time DESC LIMIT ? OFFSET ?", createrJid,
                    pageBounds(page, pageSize));
    }

    /// The first messages of a kind of list that are older than the time, if one is given; none for an unknown kind.
    template <typename Filters>
    static QList<Record> pageByKind(const Filters& filters, int kind, const QString& beforeTime, int limit)
    {
        for (const AckedMsgFilter& filter : filters) {
            if (filter.kind != kind)
                continue;
            const QString order = QString(" ORDER BY ") + filter.order + " LIMIT ?";
            if (!filter.condition)
                return find(order, limit);
            const QString where = QString(" WHERE ") + filter.condition;
            if (beforeTime.isEmpty())
                return find(where + order, myIdFor(filter.condition), limit);
            return find(where + " AND time < ?" + order, myIdFor(filter.condition), beforeTime, limit);
        }
        return {};
    }

    static int count(const char* condition)
    {
        return sql::scalar(getDatabase(), select("count(*)") + " WHERE " + condition, myIdFor(condition)).toInt();
    }

    /// Whether there is a message of the kind; false for an unknown kind.
    template <typename Filters>
    static bool hasKind(const Filters& filters, int kind)
    {
        for (const AckedMsgFilter& filter : filters) {
            if (filter.kind == kind)
                return count(filter.condition) > 0;
        }
        return false;
    }
};

// fields() is what an update writes and newRow() what an insert does; read() takes a row of columns().

struct DingTables : AckedMsgTables<DingTables, DingMsgData, DB>
{
    static constexpr char kMessages[] = "dingmsginfo";
    static constexpr char kFiles[] = "dingsmsgfileoinfo";

    static QString columns();
    static DingMsgData read(const sql::Row& row);
    static sql::Fields fields(const AckedMsgData& message);
    static sql::Fields newRow(const DingMsgData& message);
};

struct DuuTables : AckedMsgTables<DuuTables, DuuMsgData, DuuDBManager>
{
    static constexpr char kMessages[] = "duumsginfo";
    static constexpr char kFiles[] = "duumsgfileoinfo";

    static QString columns();
    static DuuMsgData read(const sql::Row& row);
    static sql::Fields fields(const DuuMsgData& message);
    static sql::Fields newRow(const DuuMsgData& message);
};
