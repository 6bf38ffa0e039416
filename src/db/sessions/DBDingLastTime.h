#pragma once

#include <QString>

/// The time of the last synchronisation of ding messages. A failed write is logged.
class DBDingLastTime
{
public:
    /// Only inserts; the set-up of the table calls it.
    static void saveLastTime(const QString& strLastTime);
    /// Stores nothing before saveLastTime.
    static void updateLastTime(const QString& strLastTime);
    /// "-1" while it is absent or empty.
    static QString getLastTime();
};
