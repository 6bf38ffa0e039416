/*
 * Wraps a SQLite connection and a prepared statement so that each is released by its destructor
 * and failures in opening, preparing, executing or stepping end the program. SqliteCopy makes and
 * opens the copy; a SqliteStatement on its connection is then bound, stepped, read and reset.
 */
#include "Sqlite.h"

#include "db/Connections.h"

#include <QFile>

namespace {

// Reads the connection's latest error, so it must be called before anything else uses that
// connection.
[[noreturn]] void fail(sqlite3* connection, const char* what)
{
    qFatal("%s: %s (%d, errno %d)", what, sqlite3_errmsg(connection), sqlite3_extended_errcode(connection),
           sqlite3_system_errno(connection));
}

sqlite3* openCopy(const QString& original, const QString& copy)
{
    // QFile::copy does not overwrite, and a copy from an earlier run may still be there.
    QFile::remove(copy);
    if (!QFile::copy(original, copy))
        qFatal("Cannot copy %s", qPrintable(original));
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(copy).constData(), &connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        fail(connection, "open");
    sqlite3_busy_timeout(connection, busyTimeout());
    return connection;
}

} // namespace

SqliteCopy::SqliteCopy(const QString& original) : connection(openCopy(original, pathOf(original))) {}

SqliteCopy::~SqliteCopy()
{
    // Statements on this connection must be gone by now, or SQLite refuses to close it.
    sqlite3_close(connection);
}

void SqliteCopy::execute(const char* statement) const
{
    if (sqlite3_exec(connection, statement, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(connection, statement);
}

SqliteStatement::SqliteStatement(sqlite3* connection, const QString& text)
{
    if (sqlite3_prepare16_v2(connection, text.utf16(), -1, &m_statement, nullptr) != SQLITE_OK)
        fail(connection, "prepare");
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

void SqliteStatement::bind(int position, const QString& text)
{
    // An empty text that is not null is stored as an empty text, not as NULL.
    if (text.isNull())
        sqlite3_bind_null(m_statement, position);
    else
        sqlite3_bind_text16(m_statement, position, text.utf16(), text.size() * 2, SQLITE_STATIC);
}

void SqliteStatement::bind(int position, int number)
{
    sqlite3_bind_int(m_statement, position, number);
}

bool SqliteStatement::step()
{
    const int stepped = sqlite3_step(m_statement);
    if (stepped != SQLITE_ROW && stepped != SQLITE_DONE)
        fail(sqlite3_db_handle(m_statement), "step");
    return stepped == SQLITE_ROW;
}

void SqliteStatement::reset()
{
    // Keeps the bindings, so the next use must bind every parameter anew.
    sqlite3_reset(m_statement);
}

QString SqliteStatement::text(int column) const
{
    // Asked for before the byte count, since this call may convert the value to UTF-16. The
    // characters are copied below because the next step invalidates the pointer.
    const void* const text = sqlite3_column_text16(m_statement, column);
    if (!text)
        return {};
    return QString(static_cast<const QChar*>(text), sqlite3_column_bytes16(m_statement, column) / 2);
}

int SqliteStatement::integer(int column) const
{
    return sqlite3_column_int(m_statement, column);
}
