/*
 * Keeps a version text for the signed-in user in each of two tables, one per image set. The public
 * methods choose the table and word the log line, while three shared helpers do the work. The
 * user's id is fetched anew on each call, so a row belongs to whoever is signed in at that moment.
 */
#include "db/contacts/DBCloudImg.h"

#include "context/CommonFun.h"
#include "db/DB.h"
#include "db/sql/Sql.h"

namespace {

constexpr char kCloudTable[] = "cloudimgversion";
constexpr char kPromotionTable[] = "promotionimgversion";

// Returns the result unlogged, so that each caller can log it under its own name.
sql::Result insertVersion(const QString& table, const QString& version)
{
    return sql::insert(DB::getThreadDatabase(), table,
                       {{"myjid", CommonFun::getMyJid()}, {"version", sql::nullable(version)}});
}

// Changes the user's existing row, so a version has to be inserted once before an update can have
// an effect.
sql::Result updateVersion(const QString& table, const QString& version)
{
    return sql::update(DB::getThreadDatabase(), table, {{"myjid", CommonFun::getMyJid()}},
                       {{"version", sql::nullable(version)}});
}

QString readVersion(const QString& table)
{
    // The table name is joined into the text because SQL cannot bind one; it comes from the two
    // constants above.
    return sql::textOr("-1", DB::getDatabase(), "SELECT version FROM " + table + " WHERE myjid = ?",
                       CommonFun::getMyJid());
}

} // namespace

void DBCloudImg::saveCloudImgVersion(const QString& strVersion)
{
    insertVersion(kCloudTable, strVersion)
        .orLog("DBCloudImg::saveCloudImgVersion(),ERROR:保存strVersion失败.strVersion=" + strVersion);
}

void DBCloudImg::updateCloudImgVersion(const QString& strVersion)
{
    updateVersion(kCloudTable, strVersion)
        .orLog("DBCloudImg::updateCloudImgVersion(),ERROR:更新strVersion失败.strVersion=" + strVersion);
}

QString DBCloudImg::getCloudImgVersion()
{
    return readVersion(kCloudTable);
}

void DBCloudImg::savePromotionImgVersion(const QString& strVersion)
{
    insertVersion(kPromotionTable, strVersion)
        .orLog("DBCloudImg::savePromotionImgVersion(),ERROR:保存strVersion失败.strVersion=" + strVersion);
}

void DBCloudImg::updatePromotionImgVersion(const QString& strVersion)
{
    updateVersion(kPromotionTable, strVersion)
        .orLog("DBCloudImg::updatePromotionImgVersion(),ERROR:更新strVersion失败.strVersion=" + strVersion);
}

QString DBCloudImg::getPromotionImgVersion()
{
    return readVersion(kPromotionTable);
}
