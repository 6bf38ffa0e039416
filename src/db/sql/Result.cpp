#include "db/sql/Result.h"

#include "context/Log.h"

namespace sql {

Result Result::orLog(const QString& text, Origin origin) const
{
    if (!m_succeeded && !m_isLogged) {
        const QString place = QString(origin.file).section('/', -1) + ':' + QString::number(origin.line);
        LogLine(LogLevel::Error, place) << text << "，数据库错误:" << m_error;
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
