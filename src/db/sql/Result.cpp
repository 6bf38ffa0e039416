#include "db/sql/Result.h"

#include "context/Log.h"

#include <QDir>
#include <QHash>
#include <QMutex>

#include <atomic>
#include <optional>
#include <sqlite3.h>

namespace sql {
namespace {

/// A failure of a file that goes on: its cause, and how many lines that would have told it again were not logged.
struct GoingOn
{
    int code;
    int systemError;
    QString error; ///< As it was first told.
    int untold = 0;
};

/// The failures that go on, by file. Never destroyed: a worker may still tell a failure while the process ends.
struct Failures
{
    QMutex mutex; ///< Guards byFile; taken last, and never while logging.
    QHash<QString, GoingOn> byFile;
};

Failures& failures()
{
    static Failures* const all = new Failures;
    return *all;
}

std::atomic<bool> isAnyGoingOn{false};

void logLine(const QString& line, Origin origin)
{
    LogLine(LogLevel::Error, QString(origin.file).section('/', -1) + ':' + QString::number(origin.line)) << line;
}

/// The line that tells how many failures of the file were not told, and why no more are.
QString untoldLine(const QString& file, const GoingOn& ended, const char* because)
{
    return "sql::Result,ERROR:" + QDir::toNativeSeparators(file) + " failed " + QString::number(ended.untold) +
           " more times for the cause told before, untold, and " + because + "，数据库错误:" + ended.error;
}

} // namespace

Result Result::orLog(const QString& text, Origin origin) const
{
    return orLogLine(text + "，数据库错误:" + m_error, origin);
}

Result Result::orLogLine(const QString& line, Origin origin) const
{
    if (m_succeeded || m_isLogged)
        return *this;
    if (isToldForItsFile())
        logLine(line, origin);
    markLogged();
    return *this;
}

bool Result::isToldForItsFile() const
{
    // A lock that another process held past the busy timeout is its own wait each time.
    if (m_file.isEmpty() || !isOfTheFile() || m_code == SQLITE_BUSY || m_code == SQLITE_LOCKED)
        return true;
    std::optional<GoingOn> ended;
    {
        Failures& all = failures();
        const QMutexLocker lock(&all.mutex);
        const auto found = all.byFile.find(m_file);
        if (found != all.byFile.end() && found->code == m_code && found->systemError == m_systemError) {
            ++found->untold;
            return false;
        }
        if (found != all.byFile.end() && found->untold > 0)
            ended = *found;
        all.byFile.insert(m_file, {m_code, m_systemError, m_error});
        isAnyGoingOn = true;
    }
    if (ended)
        logLine(untoldLine(m_file, *ended, "it fails for another now"), Origin::here());
    return true;
}

bool isAnyFailureGoingOn()
{
    return isAnyGoingOn.load(std::memory_order_relaxed);
}

void noteStored(const QString& file)
{
    std::optional<GoingOn> ended;
    {
        Failures& all = failures();
        const QMutexLocker lock(&all.mutex);
        const auto found = all.byFile.find(file);
        if (found == all.byFile.end())
            return;
        if (found->untold > 0)
            ended = *found;
        all.byFile.erase(found);
        isAnyGoingOn = !all.byFile.isEmpty();
    }
    if (ended)
        logLine(untoldLine(file, *ended, "it takes writes again"), Origin::here());
}

bool Result::isOfTheFile() const
{
    if (m_succeeded)
        return false;
    switch (m_code) {
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_NOLFS:
    case SQLITE_NOTADB:
        return true;
    default:
        return m_error.startsWith(QLatin1String("database not open"));
    }
}

void Result::markLogged() const
{
    // One marked as logged is told elsewhere: a refusal shares the note of the failure that ended its batch, which
    // its commit tells unless that failure's own statement did.
    if (m_note && !m_isLogged)
        m_note->isTold = true;
}

Result Result::expecting(Expected kind) const
{
    // The driver's texts; a constraint other than the key, or NOT NULL, is no second save.
    bool isThatKind = false;
    switch (kind) {
    case Expected::DuplicateKey:
        isThatKind = m_error.startsWith("UNIQUE constraint failed") || m_error.contains("is not unique");
        break;
    case Expected::MissingTable:
        isThatKind = m_error.startsWith("no such table");
        break;
    case Expected::MadeAlready:
        isThatKind = m_error.startsWith("table ") && m_error.contains(" already exists");
        break;
    }
    if (!m_succeeded && !m_isLogged && isThatKind && m_note) {
        m_note->isTold = true;
        m_note->isExpected = true;
    }
    return *this;
}

Result Result::asLogged() const
{
    Result logged = *this;
    logged.m_isLogged = true;
    return logged;
}

} // namespace sql
