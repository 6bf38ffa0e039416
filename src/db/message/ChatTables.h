#pragma once

// What the sources of DBMessage share: where a chat's messages lie, and the conditions that several of them use.

#include "db/message/DBMessage.h"
#include "db/message/DBMsgRecord.h"
#include "db/message/MessageTable.h"

#include <vector>

constexpr char kLegacyTable[] = "msgrecord";

using MessageTables = std::vector<MessageTable>;

/// Like DBMsgRecord::isTableExistCached, but it asks the given connection and does not remember the answer.
bool isKnownOrPresent(const QSqlDatabase& db, const QString& table);
bool hasChatTable(const QString& chatId);
MessageTable chatTable(const QSqlDatabase& db, const QString& chatId);
MessageTable legacyRows(const QSqlDatabase& db, const QString& ownId, const QString& chatId);

// A chat's two places, without a table that does not exist
MessageTables legacyThenChat(const QSqlDatabase& db, const QString& ownId, const QString& chatId);
MessageTables chatThenLegacy(const QSqlDatabase& db, const QString& ownId, const QString& chatId);
/// The two places of each chat, each place once: chat ids that differ only in case share one table.
MessageTables legacyThenChat(const QSqlDatabase& db, const QString& ownId, const QStringList& chatIds);
/// The chat's table if it has one, or else its legacy rows.
MessageTable chatOrLegacy(const QSqlDatabase& db, const QString& ownId, const QString& chatId);

/// The legacy table, then every chat's.
MessageTables allTables(const QSqlDatabase& db);

/// The first row of the first table that has one.
std::optional<DBMessageSave> findMessage(const MessageTables& tables, const QString& clauses, const QVariant& argument);

/// " AND ..." to keep a condition to a kind of message; empty for all kinds.
QString kindFilter(int kind);

/// The condition that a message's time lies between two arguments, both included.
constexpr char kInTimeRange[] = "time BETWEEN ? AND ?";
/// Where a period begins, in the form of the time column, which has no milliseconds: its first second is inside.
QString startOfPeriod(int period);
/// Where every period ends: a day from now, since the server's clock may be ahead.
QString endOfPeriods();
