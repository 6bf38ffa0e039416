#pragma once

#include "records/WorkBenchData.h"

#include <QMap>
#include <QStringList>
#include <QVector>

class QSqlDatabase;

/// The work bench in basicInfo.db: its five desk lists, the common applications, the task list and the browser's
/// history. A failed statement is not logged; a reader then answers as for no rows.
class DBApplication
{
public:
    // Saving the desk lists (DBApplicationDesk.cpp)
    //
    // Each save adds, updates and deletes the applications that it is given and leaves the others. It is stored whole,
    // with its version, or not at all. An empty version leaves the stored one.

    static void batchSaveAllCenterAppList(const QList<DBApplicationDataNew>& appDataList,
                                          const QList<DBApplicationDataNew>& delAppDataList,
                                          const QString& strAllCenterVersion);
    /// Does nothing for an empty role id.
    static void batchSaveRoleCenterAppList(const QString& strRoleId, const QList<DBApplicationDataNew>& appDataList,
                                           const QList<DBApplicationDataNew>& delAppDataList,
                                           const QString& strCenterVersion);
    /// Does nothing for an empty role id. This list has its own copy of names, icons and addresses; the others share
    /// theirs.
    static void batchSaveRecommendAppList(const QString& strRoleId, const QList<DBApplicationDataNew>& appDataList,
                                          const QList<DBApplicationDataNew>& delAppDataList,
                                          const QString& strRecommendVersion);
    /// Deletes the entries without inpopular.
    static void batchSavePopularAppList(const QList<DBApplicationDataNew>& appDataList,
                                        const QString& strPopularVersion);
    /// Deletes the entries without inintellect. Stores the versions only when both are given.
    static void batchSaveIntelligentAppList(const QString& strRoleId, const QList<DBApplicationDataNew>& appDataList,
                                            const QString& strSysVersion, const QString& strUserVersion);

    // Single steps of those saves. They run on the caller's connection, inside its transaction if it has one.
    static bool saveApplicationInfo(const QSqlDatabase& db, const DBApplicationDataNew& appData);
    static bool saveCenterVersion(const QSqlDatabase& db, const QString& strVersion);
    static bool saveRoleCenterVersion(const QSqlDatabase& db, const QString& strRoleId, const QString& strVersion);
    static bool saveRecommendVersion(const QSqlDatabase& db, const QString& strRoleId, const QString& strVersion);
    static bool savePopularVersion(const QSqlDatabase& db, const QString& strVersion);
    static bool saveIntelligentVersion(const QSqlDatabase& db, const QString& strRoleId, const QString& strSysVersion,
                                       const QString& strUserVersion);

    /// Leaves the list's version.
    static bool clearPopularAppList();
    /// Sets the tip mark in a role's centre list; false when that list lacks the application.
    static bool updateApplicationTip(const QString& strRoleId, const QString& strAppCode, bool bIsTip);

    // Reading the desk lists (DBApplicationDeskReaders.cpp)
    //
    // The lists are not sorted: the positions are in the records. An empty role id has no list and no version.

    static QVector<DBApplicationDataNew> getAllCenterAppList();
    static QVector<DBApplicationDataNew> getRoleCenterAppList(const QString& strRoleId);
    static QVector<DBApplicationDataNew> getRecommendAppList(const QString& strRoleId);
    static QVector<DBApplicationDataNew> getPopularAppList();
    static QVector<DBApplicationDataNew> getIntelligentAppList(const QString& strRoleId);

    // A version that is absent or empty reads as "-1" (DBApplicationDesk.cpp).
    static QString getCenterVersion();
    static QString getRoleCenterVersion(const QString& strRoleId);
    static QString getRecommendVersion(const QString& strRoleId);
    static QString getPopularVersion();
    /// The system version and the user version; an empty list for a role that has no row.
    static QStringList getIntelligentVersion(const QString& strRoleId);

    // Common applications, tasks and history (DBApplication.cpp)

    /// Those marked deleted too.
    static QVector<DBApplicationDataNew> getAllApplication();
    /// Marks a common application deleted and takes its tip mark away.
    static bool delApplication(const QString& strAppCode);
    /// Sets the tip mark of a common application.
    static bool updateApplication(const QString& strAppCode, bool bIsTip);

    static void saveAppNumberInfoVersion(const QString& strMyJid, const QString& strVersion);
    /// "-1" before the first save.
    static QString getAppNumberInfoVersion(const QString& strMyJid);

    // In these batches an entry that fails does not keep the others from being stored.

    /// Takes menu names by application code, and skips an entry that lacks either.
    static void saveApplicationTaskList(const QMap<QString, QString>& mapAppTaskList);
    static void delApplicationTaskList(const QStringList& appTaskList);
    /// Keeps one entry for each url ever saved.
    static void saveBrowserHistory(const QList<BrowserHistoryData>& listHistory);

    static QMap<QString, QString> getApplicationTaskList();
    static bool isApplicationTaskExist(const QString& strAppCode);
    /// The ten entries whose date texts are greatest, greatest first.
    static QList<BrowserHistoryData> getBrowserHistory();
};
