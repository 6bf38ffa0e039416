#include "db/sql/Result.h"

#include "context/Log.h"

#include <sqlite3.h>

namespace sql {

Result Result::orLog(const QString& text, Origin origin) const
{
    if (!m_succeeded && !m_isLogged) {
        const QString place = QString(origin.file).section('/', -1) + ':' + QString::number(origin.line);
        LogLine(LogLevel::Error, place) << text << "，数据库错误:" << m_error;
    }
    markLogged();
    return *this;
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
    if (m_note)
        m_note->isTold = true;
}

Result Result::expecting(Expected kind) const
{
    // The driver's texts; a constraint other than the key, or NOT NULL, is no second save.
    const bool isThatKind = kind == Expected::DuplicateKey
                                ? m_error.startsWith("UNIQUE constraint failed") || m_error.contains("is not unique")
                                : m_error.startsWith("no such table");
    if (!m_succeeded && isThatKind && m_note) {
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
