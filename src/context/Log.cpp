/*
 * Joins an entry's pieces in one string, which the destructor hands to the log manager.
 */
#include "context/Log.h"

#include "context/CLogManger.h"

LogLine::~LogLine()
{
    CLogManger::getInstance()->addLog(m_level, m_origin, m_message);
}

LogLine& LogLine::operator<<(const QString& piece)
{
    m_message += piece;
    return *this;
}

LogLine& LogLine::operator<<(const char* piece)
{
    return *this << QString::fromUtf8(piece);
}
