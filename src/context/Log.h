#pragma once

#include <QString>

#include <type_traits>

namespace LogLevel {
enum : int { Trace = 1, Debug, Info, Warn, Error, Fatal };
}

/// One log entry, collected piece by piece and queued when the object goes. Any thread may log, and none waits for the
/// disk. While there is no context or no log thread the entry is dropped.
class LogLine
{
public:
    LogLine(int level, const QString& origin) : m_level(level), m_origin(origin) {}
    ~LogLine();
    Q_DISABLE_COPY_MOVE(LogLine)

    LogLine& operator<<(const QString& piece);
    /// The piece is UTF-8.
    LogLine& operator<<(const char* piece);

    template <typename Integer, typename = std::enable_if_t<std::is_integral_v<Integer> || std::is_enum_v<Integer>>>
    LogLine& operator<<(Integer number)
    {
        return *this << QString::number(+number);
    }
    /// Would be written as its code: use a string.
    LogLine& operator<<(char) = delete;

private:
    int m_level;
    QString m_origin;
    QString m_message;
};

/// Logs one entry under the name of the source file and the line: VELMORA_LOG(Error) << "no row for " << key;
#define VELMORA_LOG(level) LogLine(LogLevel::level, QStringLiteral(__FILE_NAME__ ":" QT_STRINGIFY(__LINE__)))
