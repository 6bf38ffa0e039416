#include "db/sessions/DBDingLastTime.h"

#include "db/DB.h"
#include "db/sql/Sql.h"

namespace {

constexpr char kKey[] = "all_dingsession";

} // namespace

void DBDingLastTime::saveLastTime(const QString& strLastTime)
{
    sql::run(DB::getThreadDatabase(), "INSERT INTO dingmsglasttime (sessionId, lastTime) VALUES (?, ?)", kKey,
             strLastTime)
        .orLog("DBDingLastTime::saveLastTime(),ERROR:保存最后一次时间失败.strLastTime=" + strLastTime);
}

void DBDingLastTime::updateLastTime(const QString& strLastTime)
{
    sql::run(DB::getThreadDatabase(), "UPDATE dingmsglasttime SET lastTime = ? WHERE sessionId = ?", strLastTime, kKey)
        .orLog("DBDingLastTime::updateLastTime(),ERROR:更新时间信息失败.strLastTime=" + strLastTime);
}

QString DBDingLastTime::getLastTime()
{
    return sql::textOr("-1", DB::getDatabase(), "SELECT lastTime FROM dingmsglasttime WHERE sessionId = ?", kKey);
}
