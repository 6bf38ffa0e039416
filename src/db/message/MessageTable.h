#pragma once

#include "db/message/MessageRow.h"
#include "db/sql/Sql.h"

/// A place where messages lie: a chat's own table, a legacy table, or one chat's rows in a legacy table. It lets the
/// chat store and the agent's store write a statement once for all three.
///
/// Clauses are what follows WHERE: a condition with any OR in brackets, and perhaps an order and a limit.
class MessageTable
{
public:
    // Each takes the table's name as it stands in a statement.
    static MessageTable chat(const QSqlDatabase& db, const QString& table);
    static MessageTable legacy(const QSqlDatabase& db, const QString& table);
    /// The rows whose unique_jid is the chat key: the two full ids, joined.
    static MessageTable legacy(const QSqlDatabase& db, const QString& table, const QString& ownId,
                               const QString& chatId);

    const QSqlDatabase& db() const { return m_db; }
    /// The same for two tables that stand for the same rows: SQLite finds a table whatever the case of the ASCII
    /// letters in its name.
    QString rowsKey() const;

    // The texts of statements
    QString select(const QString& columns, const QString& clauses) const;
    /// Of whole rows, for readMessage.
    QString selectRows(const QString& clauses) const;

    // Whole rows are read on SQLite's own statements, which stay prepared for the connection.

    template <typename... Arguments>
    QList<DBMessageSave> messages(const QString& clauses, const Arguments&... arguments) const
    {
        return sql::DirectStatement(m_db, selectRows(clauses)).rows(readMessage, arguments...);
    }

    template <typename... Arguments>
    std::optional<DBMessageSave> firstMessage(const QString& clauses, const Arguments&... arguments) const
    {
        return sql::DirectStatement(m_db, selectRows(clauses)).first(readMessage, arguments...);
    }

    /// One column of the first row.
    template <typename... Arguments>
    std::optional<QString> firstText(const QString& column, const QString& clauses, const Arguments&... arguments) const
    {
        const auto read = [](const sql::Row& row) { return row.text(0); };
        return sql::first(m_db, read, select(column, clauses), arguments...);
    }

    template <typename... Arguments>
    bool contains(const QString& condition, const Arguments&... arguments) const
    {
        return sql::exists(m_db, select("1", condition), arguments...);
    }

    template <typename... Arguments>
    sql::Result update(const QString& assignments, const QString& condition, const Arguments&... arguments) const
    {
        return sql::run(m_db, "UPDATE " + m_table + " SET " + assignments + where(condition), arguments...);
    }

    template <typename... Arguments>
    sql::Result remove(const QString& condition, const Arguments&... arguments) const
    {
        return sql::run(m_db, "DELETE FROM " + m_table + where(condition), arguments...);
    }

    /// Updates the rows that have the key in a column. An empty key fails: it would match every message without one.
    template <typename... Arguments>
    sql::Result updateByKey(const QString& column, const QString& key, const QString& assignments,
                            const Arguments&... arguments) const
    {
        if (key.isEmpty())
            return sql::Result::failure("empty " + column);
        return update(assignments, column + " = ?", arguments..., key);
    }

    // ---- The operations that the two stores have in common. Ranges include both ends.

    enum ReadState { NotStored, Unread, Read, Deleted };
    ReadState readState(const QString& sequence) const;
    /// The sender's name and id; empty when no message has the sequence number.
    QStringList sender(const QString& sequence) const;

    /// A deleted message stays deleted.
    sql::Result markRead(const QString& sequence) const;
    sql::Result markRead(qint64 first, qint64 last) const;
    sql::Result setStatus(const QString& sequence, const QString& status) const;
    sql::Result setStatus(qint64 first, qint64 last, const QString& status) const;
    sql::Result setContent(const QString& messageId, const QString& content) const;
    sql::Result setCloudFileNotice(qint64 sequence, const QString& notice) const;
    /// Stores the server's sequence number and "yyyy-MM-dd hh:mm:ss.zzz"; a stamp of another form leaves time alone.
    sql::Result confirmSent(const QString& messageId, const QString& sequence, const QString& stamp) const;
    /// Writes the extension columns of a message of type 3 or 4, and fails for any other.
    sql::Result setVideoDetails(const DBMessageSave& message) const;

    enum class FileState { Cancelled = 0, Received = 4, NotReceived = 6 };
    /// An empty path leaves the stored one.
    sql::Result setFileState(const QString& messageId, FileState state, const QString& localPath) const;
    /// Fails for an empty path.
    sql::Result setFilePath(const QString& messageId, const QString& localPath) const;

private:
    MessageTable(const QSqlDatabase& db, const QString& table, bool isLegacy, const QString& scope = {});

    QString where(const QString& clauses) const;

    QSqlDatabase m_db;
    QString m_table;
    bool m_isLegacy;
    QString m_scope; ///< What every condition begins with.
};

/// The condition that a sequence number lies between two arguments, both included.
constexpr char kInSequenceRange[] = "sequenceId >= ? AND sequenceId <= ?";
