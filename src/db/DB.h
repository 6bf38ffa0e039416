#pragma once

#include "db/ManagedFile.h"

/// basicInfo.db: an account's contacts, rooms, work bench and more. It also opens and closes the account as a whole.
class DB : public ManagedFile<DatabaseFile::basicInfo>
{
public:
    /// Opens basicInfo.db in baseFolder/accountId; an empty base folder is CommonFun::getEnvFilesFolder. Unless that
    /// file is open already, it closes the one that is, and makes a new pool and basic-info worker.
    ///
    /// With createIfMissing it also opens the message database and creates or upgrades every table; without, it makes
    /// sure only of loginInfo. It answers true even when a table could not be made: the write probes tell that. An id
    /// that is not valid (isValidAccountId) is logged at ERROR and refused, by every opener.
    ///
    /// The host's order is: load and register UserConfig and the current user, call this, then open the session, duu
    /// and agent files. Each opener takes copies of both records (OpenAccount): pooled writes go to the paths in that
    /// copy of UserConfig. Where those name another folder than baseFolder/accountId, every opener refuses: it opens
    /// and makes nothing, and logs one ERROR line naming both folders; this answers false.
    static bool openDB(const QString& accountId, const QString& baseFolder, bool createIfMissing);
    /// Closes basicInfo.db, and the pooled connections of every file.
    static void closeDB();
    /// Has every worker carry out the writes queued so far and drop the queued queries, waits for what runs, then
    /// closes all six files. A file that another process holds is waited for once: the writes queued behind for it are
    /// dropped, with one ERROR line. A write that comes later goes to the same account's files, through the pool, also
    /// once the next account's files are open.
    static void closeAllDB();

    /// The write getter: the calling thread's pooled connection.
    static QSqlDatabase getThreadDatabase();
    /// The write getter or else the read getter, for the operations that leave the choice to their caller.
    static QSqlDatabase chooseDatabase(bool pooled) { return pooled ? getThreadDatabase() : getDatabase(); }

    /// The write probe: whether a row can be stored through the calling thread's connection.
    static bool checkDBWritable();

    /// Replaces one text by another inside a column, in every row.
    static bool replaceColumnText(const QSqlDatabase& db, const QString& table, const QString& column,
                                  const QString& from, const QString& to);

    /// Runs the routines below. Each creates its table, or adds the columns that an older one lacks; none reports a
    /// failure.
    static void createTable();

    // Logins, contacts, recent chats and stamps (account/ContactTables.cpp)
    static void createLoginInfoTable();
    static void createLatestFriendNewTable();
    static void createDeletedFriendNewTable();
    static void createLastTimeTable();
    static void createLocalFriendNewTable();
    static void createGroupTable();
    static void createGroupFriendVersionNewTable();
    static void createFriendGroupTable();
    static void createOutsideGroupFriendVersionNewTable();
    static void createUncloseSessionTables();
    static void createCloudImgVersionTable();
    static void createPromotionImgVersionTable();
    static void createFriendsBlackListTable();
    static void createMyConcernJidListTable();

    // Local files (account/FileTables.cpp)
    static void createFileRecevieStatusTable();
    static void createCloudFileLocalInfoTable();
    static void createShareFileLocalInfoTable();
    static void createFileStatusLocalInfoTable();
    static void createVideoInfoTable();
    static void createFileDisplayInfoTable();
    static void createFavoriteFileLocalInfoTable();
    static void createLocalFileInfoNewTable();
    static void createResumeFileTable();

    // Rooms and service accounts (account/RoomTables.cpp)
    static void createMucRecordTable();
    static void createMucMembersTable();
    static void createServiceNumberTables();
    static void createServiceNumberVersionTable();
    static void createMucRoomIdVersionTable();
    static void createRoomNoticeTable();

    // The work bench (account/WorkBenchTables.cpp)
    static void createAppNumberCommonTable();
    static void createAppNumberRecomendTable();
    static void createAppNumberInfoVersionTable();
    static void createApplicationTaskListNewTable();
    static void createApplicationInfoNewTable();
    static void createMyDeskRoleRelationTable();
    static void createMyDeskRoleVersionTable();
    static void createMyDeskRecommendTable();
    static void createMyDeskPopularTable();
    static void createMyDeskPopularVersionTable();
    static void createMyDeskCenterTable();
    static void createMyDeskCenterVersionTable();
    static void createMyDeskIntelligentTable();
    static void createMyDeskIntelligentVersionTable();
    static void createWorkBenchMenuTreeTable();
    static void createWorkBenchFunctionVersionTable();
    static void createMyDeskBrowerHistoryTable();
    // These three are not part of createTable.
    static void createApplicationRecommendNewTable();
    static void createApplicationRoleRelationNewTable();
    static void createApplicationRoleVersionNewTable();

    // Customer service (account/CustomerServiceTables.cpp)
    static void createCsAgentInfoTable();
    static void createCsChannelTable();
    static void createCsWorkgroupTable();
    static void createCsQuikRplyTable();
    static void createCsAgentSessionTable();
    static void createCsCommentTable();
    static void createCsChatSummaryTable();
    static void createCsChannelQuikRplyTable();
    static void createCsTopChannelIdListTable();
    static void createCsChatSumTable();
    static void createCsChatAndQuickVersionTable();

    // Ding messages (account/DingAndDuuTables.cpp)
    static void createDingMsgTables();
    static void createDingMsgLastTimeTable();
};
