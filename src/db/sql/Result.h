#pragma once

#include <QString>

#include <memory>

namespace sql {

/// A failure that an operation may name as its expected outcome, so that it is neither told nor counted.
enum class Expected {
    DuplicateKey, ///< A second row with the same key: saving again what is stored.
    MissingTable, ///< A table that the file lacks: a chat without a table of its own, or an older file's table.
    MadeAlready,  ///< A table that another connection made first, as another process opening the same file.
};

/// A place in the source. As a default argument, here() is the place of the call.
struct Origin
{
    const char* file;
    int line;

    static constexpr Origin here(const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return {file, line};
    }
};

/// How a statement went. It converts to true for success, which changing no row is too.
///
/// One cause, one line. A failure of a file (isOfTheFile) is told once for as long as it goes on, whichever operation
/// meets it and on whichever connection, across batches, openings and sign-outs alike: the first line that would tell
/// it is logged, and every later one that would tell the same cause on the same file (SQLite's primary result code and
/// the system's errno) is not, but counted. A host thus sees, for a disk that fails each write or each sync, one ERROR
/// line for each file, and from then on takes every write to that file for failed. Once a write to the file succeeds
/// again, or the file fails for another cause, one more ERROR line says how many were not told meanwhile, if any were.
/// A failure of a statement's own, such as a constraint or a missing table, is told each time, and so is a lock that
/// another process held past the busy timeout, which cost a wait each time.
class Result
{
public:
    static Result success(int changedRows = 0) { return {true, changedRows, {}}; }
    static Result failure(const QString& error) { return {false, 0, error}; }
    /// A failure with SQLite's result code, of which only the primary part counts.
    static Result failure(const QString& error, int code)
    {
        Result failed{false, 0, error};
        failed.m_code = code & 0xff;
        return failed;
    }
    /// The same, of the file at the path, where the system gave the cause (0 when it gave none).
    static Result failure(const QString& error, int code, const QString& file, int systemError)
    {
        Result failed = failure(error, code);
        failed.m_file = file;
        failed.m_systemError = systemError;
        return failed;
    }

    operator bool() const { return m_succeeded; }
    int changedRows() const { return m_changedRows; }
    /// The driver's error text.
    const QString& error() const { return m_error; }
    /// Whether the failure is the file's, not the statement's: the file is full, cannot be read or written, is read
    /// only, is no database, is locked, or is not open. Every later statement on it would fail alike, so a batch ends
    /// at the first. A constraint, a bad value or a missing table is the statement's own.
    bool isOfTheFile() const;

    /// After a failure, logs at ERROR the text, "，数据库错误:" and the driver's error text, from the caller's place.
    /// A failure that is logged already is not logged again, nor one whose cause its file has told already.
    Result orLog(const QString& text, Origin origin = Origin::here()) const;
    /// The same with the whole line given, for a store that words its failures otherwise.
    Result orLogLine(const QString& line, Origin origin = Origin::here()) const;
    /// The same, marked as logged: one cause that fails many statements is told once.
    Result asLogged() const;
    bool isLogged() const { return m_isLogged; }
    /// Says that the caller has logged this failure in words of its own, so that its transaction does not tell it.
    void markLogged() const;
    /// Names a failure of that kind as the expected outcome: its transaction neither tells it nor fails for it. A
    /// failure of any other kind is left as it is. It still converts to false.
    Result expecting(Expected kind) const;

private:
    friend class Transaction;
    /// Whether a line that tells this failure is to be logged: false while its file goes on failing for the same
    /// cause, which was told before; such a line is counted instead.
    bool isToldForItsFile() const;
    /// What the transaction that a failed statement ran in knows of the failure.
    struct Note
    {
        bool isTold = false;
        bool isExpected = false;
    };

    Result(bool succeeded, int changedRows, const QString& error)
        : m_succeeded(succeeded), m_changedRows(changedRows), m_error(error)
    {
    }

    bool m_succeeded;
    int m_changedRows;
    QString m_error;
    int m_code = 0;        ///< SQLite's primary result code; 0 when it is not known.
    QString m_file;        ///< The path of the file that failed; empty when it is not known.
    int m_systemError = 0; ///< The system's errno where SQLite kept one.
    bool m_isLogged = false;
    std::shared_ptr<Note> m_note; ///< Only for a statement that failed inside a transaction.
};

/// Told of each write that stored something in the file at the path: a failure of that file that goes on has ended.
/// Cheap while none goes on.
void noteStored(const QString& file);
/// Whether a failure of some file goes on, as a cheap test before noteStored.
bool isAnyFailureGoingOn();

} // namespace sql
