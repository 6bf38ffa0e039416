#pragma once

#include <QString>

/// Time and version stamps: the rows of last_time in three of the files. A time is stored as the caller's text and
/// reads as "-1" while it is absent or empty; a version reads as 0. A failed write is logged.
class DBLastTime
{
public:
    // sessionManager.db

    /// Inserts the time of the session list, and fails when it has one. Always writes the session file, whichever
    /// file's set-up calls it.
    static void saveLastTime(const QString& strLastTime);
    /// Stores nothing before saveLastTime.
    static void updateLastTime(const QString& strLastTime);
    static QString getLastTime();

    static void updateLatestSessionSettingTime(const QString& strLatestTime);
    static QString getLatestSessionSettingTime();
    static bool isExistLatestSessionSettingTime();

    // basicInfo.db

    static void updateLatestGroupTime(const QString& strLatestTime);
    static QString getLatestGroupTime();
    static bool isExistLatestGroupTime();

    static void saveMyBlackListVersion(qlonglong nVersion);
    static qlonglong getMyBlackListVersion();
    static void saveMyFavRoomsVersion(qlonglong nVersion);
    static qlonglong getMyFavRoomsVersion();

    // duuInfo.db

    static void saveMyDuuMsgVersion(qlonglong nVersion);
    static qlonglong getMyDuuMsgVersion();
};
