#pragma once

// The SQLite C API doing a store's work on a copy of its file, with neither Qt SQL nor the library in between: the
// floor that the figures measure the library against.

#include <QString>

#include <sqlite3.h>

/// A connection of its own to a copy of a file, made when it opens.
class SqliteCopy
{
public:
    /// Copies the file beside itself, and opens the copy with the library's busy timeout. The copy stays when it
    /// closes.
    explicit SqliteCopy(const QString& original);
    ~SqliteCopy();

    static QString pathOf(const QString& original) { return original + ".sqlite-copy"; }
    SqliteCopy(const SqliteCopy&) = delete;
    SqliteCopy& operator=(const SqliteCopy&) = delete;

    /// Runs a statement without arguments; a failure ends the program.
    void execute(const char* statement) const;

    sqlite3* const connection;
};

/// A prepared statement. A failure ends the program: the floor must do all of the work.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3* connection, const QString& text);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// A null text as NULL. The text must outlive the next step.
    void bind(int position, const QString& text);
    void bind(int position, int number);
    /// Whether it stands on a row.
    bool step();
    void reset();

    QString text(int column) const;
    int integer(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr;
};
