#include "db/sql/Result.h"

#include "context/Log.h"

namespace sql {

Result Result::orLog(const QString& text, Origin origin) const
{
    if (!m_succeeded) {
        const QString place = QString(origin.file).section('/', -1) + ':' + QString::number(origin.line);
        LogLine(LogLevel::Error, place) << text << "，数据库错误:" << m_error;
    }
    return *this;
}

} // namespace sql
