#pragma once

// Between DBMessageSave and the message row, for the chat tables and the agent's alike.

#include "db/Table.h"
#include "db/message/TypeMapping.h"
#include "db/sql/DirectStatement.h"
#include "db/sql/Writers.h"

// Values of the row that mean something to the stores
constexpr int kReadedRead = 1;
constexpr int kReadedDeleted = 3; ///< Deleted or burnt.
constexpr int kMessageTypeRecalled = 41;
constexpr char kStatusBurnt[] = "burn";
constexpr char kStatusRecalled[] = "recall";
constexpr char kStatusReceived[] = "receive";

/// The condition that a row is neither deleted nor burnt.
constexpr char kNotDeleted[] = "readed != 3";

/// A chat's own table with its three indexes. Takes the name as it stands in a statement.
Table chatTableDefinition(const QString& table);

constexpr int kMessageColumnCount = 25;

/// All 25 columns, for sql::Insert. A null text is stored as NULL.
sql::Fields messageFields(const DBMessageSave& message, const TypeMapping& mapping);
/// The INSERT of all 25 columns into a table, in the order of messageFields(), as sql::Insert writes it.
QString messageInsert(const QString& table);
/// Binds the 25 values of messageFields() for that statement.
void bindMessage(sql::DirectStatement& insert, const DBMessageSave& message, const TypeMapping& mapping);

/// Reads a row that was selected with a list of MessageColumns.h. unique_jid loses everything from its first "@" on,
/// and an empty ztime is made from time.
DBMessageSave readMessage(const sql::Row& row);
