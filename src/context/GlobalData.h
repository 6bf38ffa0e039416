#pragma once

#include "context/Guarded.h"
#include "context/HostSlots.h"
#include "context/LockOrder.h"
#include "context/RecordMaps.h"
#include "records/EnvironmentType.h"
#include "records/FriendData.h"
#include "records/ThemeData.h"

#include <QMap>
#include <QMutex>
#include <QNetworkRequest>
#include <QString>

#include <atomic>
#include <memory>

class AgentDBOperateThread;
class BasicInfoDBOperateThread;
class CLogThread;
class CModifyConfigFile;
class CPassportLoginServer;
class CServerSettings;
class DBConnectPool;
class DBMessageOperateThread;
class DuuDBOperateThread;
class LogFile;
class QFont;
class QSqlDatabase;
class SessionDBOperateThread;
struct UserConfig;

/// The host's record of the signed-in user.
struct CurrentUserInfo
{
    QString domain;
    QString accountId; ///< What the stores write as the owner of a row.
    QString userCode;

    // Carried for the host.
    QString text1;
    QString text2;
    bool flag1 = false;
    bool flag2 = false;
    bool flag3 = false;
    bool flag4 = false;
    bool flag5 = false;
    bool flag6 = false;
    bool flag7 = false;
    bool flag8 = false;
    bool flag9 = false;
    bool flag10 = false;
    bool flag11 = false;
};

/// The process's runtime context. The host constructs it, fills it, and registers it with CommonFun::setGlobalData.
/// It owns none of the objects that it points to.
///
/// Any thread may use the environment, the pointers to the user, the log, the settings writer and the databases, the
/// workers, the known tables, the own profile, the theme and the emoticon and emoji maps, while the host changes them.
/// The rest has no lock: the host must not change it while another thread reads it.
class GlobalData : public RecordMaps, public HostSlots
{
public:
    GlobalData();
    ~GlobalData();

    EnvironmentType::eEnvironmentType getEnvironmentType() const { return m_environmentType; }
    void setEnvironmentType(EnvironmentType::eEnvironmentType type) { m_environmentType = type; }

    // The signed-in user
    CurrentUserInfo* getCurrentUser() const { return m_currentUser; }
    void setCurrentUser(CurrentUserInfo* user) { m_currentUser = user; }
    UserConfig* getUserConfig() const { return m_userConfig; }
    void setUserConfig(UserConfig* config) { m_userConfig = config; }
    MyProfileData getMyProfile() const;
    void setMyProfile(const MyProfileData& profile);

    // The host's services
    LogFile* getLogFile() const { return m_logFile; }
    void setLogFile(LogFile* file) { m_logFile = file; }
    CLogThread* getLogThread() const { return m_logThread; }
    void setLogThread(CLogThread* thread) { m_logThread = thread; }
    CModifyConfigFile* getModifyConfigFile() const { return m_modifyConfigFile; }
    void setModifyConfigFile(CModifyConfigFile* writer) { m_modifyConfigFile = writer; }
    CServerSettings* getServerSettings() const { return m_serverSettings; }
    void setServerSettings(CServerSettings* settings) { m_serverSettings = settings; }
    CPassportLoginServer* getPassportLoginServer() const { return m_passportLoginServer; }
    void setPassportLoginServer(CPassportLoginServer* passport) { m_passportLoginServer = passport; }

    // The main connections; null while a database is closed
    QSqlDatabase* getBasicInfoDatabase() const { return m_basicInfoDatabase; }
    void setBasicInfoDatabase(QSqlDatabase* database) { m_basicInfoDatabase = database; }
    QSqlDatabase* getUserInfoDatabase() const { return m_userInfoDatabase; }
    void setUserInfoDatabase(QSqlDatabase* database) { m_userInfoDatabase = database; }
    QSqlDatabase* getDuuDatabase() const { return m_duuDatabase; }
    void setDuuDatabase(QSqlDatabase* database) { m_duuDatabase = database; }
    QSqlDatabase* getSessionDatabase() const { return m_sessionDatabase; }
    void setSessionDatabase(QSqlDatabase* database) { m_sessionDatabase = database; }
    QSqlDatabase* getMessageDatabase() const { return m_messageDatabase; }
    /// Also forgets the known message tables.
    void setMessageDatabase(QSqlDatabase* database);
    QSqlDatabase* getAgentDatabase() const { return m_agentDatabase; }
    /// Also forgets the known agent tables.
    void setAgentDatabase(QSqlDatabase* database);

    DBConnectPool* getDBConnectPool() const { return m_dbConnectPool; }
    void setDBConnectPool(DBConnectPool* pool) { m_dbConnectPool = pool; }
    /// Deletes the pool, if there is one.
    void releaseDBConnectPool();

    // The chat tables that are known to exist in the message file and in the agent file. Names are compared as
    // SQLite compares them, without regard to the case of ASCII letters.
    bool containsMsgTable(const QString& name) const;
    void addMsgTable(const QString& name);
    bool containsAgentTable(const QString& name) const;
    void addAgentTable(const QString& name);

    // The workers. A getter creates a missing one; the duu and agent workers then live on the application's thread.
    // A setter does not delete the one before.
    BasicInfoDBOperateThread* getBasicInfoDBOperateThread();
    DBMessageOperateThread* getDBMessageOperateThread();
    DuuDBOperateThread* getDuuDBOperateThread();
    SessionDBOperateThread* getSessionDBOperateThread();
    AgentDBOperateThread* getAgentDBOperateThread();
    void setBasicInfoDBOperateThread(BasicInfoDBOperateThread* worker);
    void setDBMessageOperateThread(DBMessageOperateThread* worker);
    void setDuuDBOperateThread(DuuDBOperateThread* worker);
    void setSessionDBOperateThread(SessionDBOperateThread* worker);
    void setAgentDBOperateThread(AgentDBOperateThread* worker);
    /// What a context that goes calls first, so that no request that runs still uses it: has the workers carry out
    /// the writes queued so far, and waits for the requests and stores that run. Unregistering or destroying the
    /// context calls it. Defined with the workers.
    static void awaitRequests();

    // The look of the views
    ThemeData getTheme() const;
    void setTheme(const ThemeData& theme);
    /// Stores the theme only while there is none, and answers the one stored: a single step for all threads.
    ThemeData setThemeIfEmpty(const ThemeData& theme);
    /// Replaces the theme only while there is one: a single step too.
    void replaceThemeIfSet(const ThemeData& theme);
    QFont* getIconFont() const { return m_iconFont; }
    void setIconFont(QFont* font) { m_iconFont = font; }
    /// From an emoticon's code to its image file.
    QMap<QString, QString> getEmoticonMap() const { return m_emoticonMap.get(); }
    void setEmoticonMap(const QMap<QString, QString>& map) { m_emoticonMap.set(map); }
    /// From a text to the name of its emoticon.
    QMap<QString, QString> getEmoticonTextMap() const { return m_emoticonTextMap.get(); }
    void setEmoticonTextMap(const QMap<QString, QString>& map) { m_emoticonTextMap.set(map); }
    /// From a code point to the text that stands for it.
    QMap<int, QString> getEmojiTextMap() const { return m_emojiTextMap.get(); }
    void setEmojiTextMap(const QMap<int, QString>& map) { m_emojiTextMap.set(map); }
    /// From a shortcut to its code point.
    QMap<QString, int> getEmojiCodeMap() const { return m_emojiCodeMap.get(); }
    void setEmojiCodeMap(const QMap<QString, int>& map) { m_emojiCodeMap.set(map); }

    // The server's switches, by the type number of a function. An unknown type stands for the empty key.
    void setFunctionSwitches(const QMap<QString, QString>& switches);
    /// Whether the function's key is there, whatever its value. True for all until the switches have been set.
    bool isFunctionEnabled(int type) const;
    QString functionValue(int type) const;
    /// The server's text for group files (kind 1, "5" by default) or for the cloud disk (kind 3, "20").
    QString functionSizeLimit(int kind) const;

    // The values of the server settings. Without that object the getters answer false or 0, and the setters do nothing.
    bool getServerFlag1() const;
    void setServerFlag1(bool flag);
    bool getServerFlag2() const;
    void setServerFlag2(bool flag);
    qint64 getServerLimit1() const;
    void setServerLimit1(qint64 value);
    qint64 getDefaultRoomMaxUsers() const;
    void setDefaultRoomMaxUsers(qint64 value);

    QString getMacAddress() const { return m_macAddress; }
    /// Ignores a text that is not, letter for letter, a hardware address of this machine.
    void setMacAddress(const QString& address);

    /// A request with the same URL and raw headers, less "Authorization", whose only cookie is the passport's auth id
    /// (empty without a passport), and which may use HTTP/2. No attribute is copied.
    QNetworkRequest createAuthRequest(const QNetworkRequest& request) const;

private:
    class TableNames;

    std::atomic<EnvironmentType::eEnvironmentType> m_environmentType{EnvironmentType::PRD};
    std::atomic<CurrentUserInfo*> m_currentUser{nullptr};
    std::atomic<UserConfig*> m_userConfig{nullptr};
    const std::unique_ptr<Guarded<MyProfileData>> m_myProfile;

    std::atomic<LogFile*> m_logFile{nullptr};
    std::atomic<CLogThread*> m_logThread{nullptr};
    std::atomic<CModifyConfigFile*> m_modifyConfigFile{nullptr};
    CServerSettings* m_serverSettings = nullptr;
    CPassportLoginServer* m_passportLoginServer = nullptr;

    std::atomic<QSqlDatabase*> m_basicInfoDatabase{nullptr};
    std::atomic<QSqlDatabase*> m_userInfoDatabase{nullptr};
    std::atomic<QSqlDatabase*> m_duuDatabase{nullptr};
    std::atomic<QSqlDatabase*> m_sessionDatabase{nullptr};
    std::atomic<QSqlDatabase*> m_messageDatabase{nullptr};
    std::atomic<QSqlDatabase*> m_agentDatabase{nullptr};
    std::atomic<DBConnectPool*> m_dbConnectPool{nullptr};
    const std::unique_ptr<TableNames> m_knownMessageTables;
    const std::unique_ptr<TableNames> m_knownAgentTables;

    RankedMutex m_workerMutex{LockRank::ContextWorkers, "the context's workers"};
    BasicInfoDBOperateThread* m_basicInfoWorker = nullptr;
    DBMessageOperateThread* m_messageWorker = nullptr;
    DuuDBOperateThread* m_duuWorker = nullptr;
    SessionDBOperateThread* m_sessionWorker = nullptr;
    AgentDBOperateThread* m_agentWorker = nullptr;

    const std::unique_ptr<Guarded<ThemeData>> m_theme;
    QFont* m_iconFont = nullptr;
    Guarded<QMap<QString, QString>> m_emoticonMap;
    Guarded<QMap<QString, QString>> m_emoticonTextMap;
    Guarded<QMap<int, QString>> m_emojiTextMap;
    Guarded<QMap<QString, int>> m_emojiCodeMap;

    QMap<QString, QString> m_functionSwitches;
    bool m_functionSwitchesSet = false;
    QString m_macAddress;
};
