/*
 * Keeps time and version stamps as rows of last_time, a table that exists in several databases.
 * The sessionId column holds a fixed key for each stamp, and the connection passed in decides
 * which database is used. A stamp must therefore be read through the same manager that wrote it.
 * Most stamps go through saveStamp, which updates or inserts; the session list's time instead has
 * a separate insert and update, which must be called in that order.
 */
#include "db/contacts/DBLastTime.h"

#include "context/Log.h"
#include "db/DB.h"
#include "db/DuuDBManager.h"
#include "db/SessionDBManager.h"
#include "db/sql/Sql.h"

namespace {

constexpr char kTable[] = "last_time";
constexpr char kSelectStamp[] = "SELECT lastTime FROM last_time WHERE sessionId = ?";

// These keys are stored in the rows. A changed key would no longer find the stamps saved under the
// old one.
constexpr char kSessionList[] = "all_session";
constexpr char kSessionSettings[] = "session_set";
constexpr char kRosterGroups[] = "group_timestamp";
constexpr char kBlackList[] = "myBlackList_version";
constexpr char kFavoriteRooms[] = "myFavRooms_version";
constexpr char kDuuMessages[] = "myDuuMsg_version";

// Being an upsert, it needs no earlier insert, and saving again replaces the stamp.
void saveStamp(const QSqlDatabase& db, const char* key, const QString& stamp, const char* failureText)
{
    const sql::Result saved = sql::upsert(db, kTable, {{"sessionId", key}}, {{"lastTime", sql::nullable(stamp)}});
    saved.orLogLine(failureText);
}

QString readTime(const QSqlDatabase& db, const char* key)
{
    return sql::textOr("-1", db, kSelectStamp, key);
}

qlonglong readVersion(const QSqlDatabase& db, const char* key)
{
    // toLongLong gives 0 for a text that is not a number, the empty one included. A version that
    // was never saved thus looks the same as a saved 0.
    return sql::text(db, kSelectStamp, key).toLongLong();
}

} // namespace

void DBLastTime::saveLastTime(const QString& strLastTime)
{
    sql::insert(SessionDBManager::getThreadDatabase(), kTable,
                {{"sessionId", kSessionList}, {"lastTime", sql::nullable(strLastTime)}})
        .orLog("DBLastTime::saveLastTime(),ERROR:保存最后一次时间失败.strLastTime=" + strLastTime);
}

void DBLastTime::updateLastTime(const QString& strLastTime)
{
    VELMORA_LOG(Info) << "enter DBLastTime::updateLastTime(),strLastTime= " << strLastTime;
    sql::update(SessionDBManager::getThreadDatabase(), kTable, {{"sessionId", kSessionList}},
                {{"lastTime", sql::nullable(strLastTime)}})
        .orLog("DBLastTime::updateLastTime(),ERROR:更新时间信息失败.strLastTime=" + strLastTime);
}

QString DBLastTime::getLastTime()
{
    return readTime(SessionDBManager::getDatabase(), kSessionList);
}

void DBLastTime::updateLatestSessionSettingTime(const QString& strLatestTime)
{
    saveStamp(SessionDBManager::getThreadDatabase(), kSessionSettings, strLatestTime, "update sessionSet error");
}

QString DBLastTime::getLatestSessionSettingTime()
{
    return readTime(SessionDBManager::getDatabase(), kSessionSettings);
}

bool DBLastTime::isExistLatestSessionSettingTime()
{
    // This asks whether there is a row, not whether it has a value: a row with an empty stamp
    // counts here, while getLatestSessionSettingTime reads it as "-1".
    return sql::exists(SessionDBManager::getDatabase(), kSelectStamp, kSessionSettings);
}

void DBLastTime::updateLatestGroupTime(const QString& strLatestTime)
{
    saveStamp(DB::getThreadDatabase(), kRosterGroups, strLatestTime, "DBLastTime::updateLatestGroupTime error");
}

QString DBLastTime::getLatestGroupTime()
{
    return readTime(DB::getDatabase(), kRosterGroups);
}

bool DBLastTime::isExistLatestGroupTime()
{
    return sql::exists(DB::getDatabase(), kSelectStamp, kRosterGroups);
}

void DBLastTime::saveMyBlackListVersion(qlonglong nVersion)
{
    // The number is stored as decimal text, since the column is shared with the time stamps;
    // readVersion turns it back.
    saveStamp(DB::getThreadDatabase(), kBlackList, QString::number(nVersion),
              "DBLastTime::saveMyBlackListVersion error");
}

qlonglong DBLastTime::getMyBlackListVersion()
{
    return readVersion(DB::getDatabase(), kBlackList);
}

void DBLastTime::saveMyFavRoomsVersion(qlonglong nVersion)
{
    saveStamp(DB::getThreadDatabase(), kFavoriteRooms, QString::number(nVersion),
              "DBLastTime::saveMyFavRoomsVersion error");
}

qlonglong DBLastTime::getMyFavRoomsVersion()
{
    return readVersion(DB::getDatabase(), kFavoriteRooms);
}

void DBLastTime::saveMyDuuMsgVersion(qlonglong nVersion)
{
    // This stamp is written and read through the same DuuDBManager connection, whereas the other
    // stamps are written on a thread connection.
    saveStamp(DuuDBManager::getDatabase(), kDuuMessages, QString::number(nVersion),
              "DBLastTime::saveMyDuuMsgVersion error");
}

qlonglong DBLastTime::getMyDuuMsgVersion()
{
    return readVersion(DuuDBManager::getDatabase(), kDuuMessages);
}
