#pragma once

#include <QString>

/// The contacts that a user follows, as one text with its version. A failed write is logged.
class DBConcernJidList
{
public:
    /// Only inserts: it fails for a user who has a list.
    static void saveTimeAndJids(const QString& strMyJid, const QString& strLastTime, const QString& strConcernedJids);
    /// Stores nothing for a user without a list.
    static void updateTimeAndJids(const QString& strMyJid, const QString& strLastTime, const QString& strConcernedJids);

    static QString getJids(const QString& strMyJid);
    /// The version; "0" while it is absent or empty.
    static QString getTime(const QString& strMyJid);
};
