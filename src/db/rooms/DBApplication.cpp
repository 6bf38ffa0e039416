#include "db/rooms/DBApplication.h"

#include "db/DB.h"
#include "db/VersionColumn.h"
#include "db/sql/Sql.h"

namespace {

constexpr char kCommonTable[] = "appnumbercommon";
constexpr VersionColumn kInfoVersion{"appnumberinfoversion", "version", "myjid"};
constexpr int kHistoryShown = 10;

constexpr char kSelectCommon[] =
    "SELECT appcode, name, description, pcappurl, appicon, isimutable, isshowname, isbindservice, parentid, grouptype, "
    "level, sortid, remindversion, istip, isdelete, appmenuname, appsubject, appcontactway FROM appnumbercommon";

DBApplicationDataNew readCommon(const sql::Row& row)
{
    DBApplicationDataNew app;
    app.appcode = row.text(0);
    app.name = row.text(1);
    app.description = row.text(2);
    app.pcappurl = row.text(3);
    app.appicon = row.text(4);
    app.isimutable = row.isOne(5);
    app.isshowname = row.isOne(6);
    app.isbindservice = row.isOne(7);
    app.parentappcode = row.text(8);
    app.grouptype = row.integer(9);
    app.level = row.integer(10);
    app.sortid = row.text(11);
    app.remindversion = row.integer(12);
    app.istip = row.isNonZero(13);
    app.isdelete = row.isNonZero(14);
    app.appmenuname = row.text(15);
    app.appsubject = row.text(16);
    app.appcontactway = row.text(17);
    return app;
}

} // namespace

QVector<DBApplicationDataNew> DBApplication::getAllApplication()
{
    return sql::rows<QVector>(DB::getDatabase(), readCommon, kSelectCommon);
}

bool DBApplication::delApplication(const QString& strAppCode)
{
    return sql::update(DB::getThreadDatabase(), kCommonTable, {{"appcode", strAppCode}},
                       {{"isdelete", true}, {"istip", false}});
}

bool DBApplication::updateApplication(const QString& strAppCode, bool bIsTip)
{
    return sql::update(DB::getThreadDatabase(), kCommonTable, {{"appcode", strAppCode}}, {{"istip", bIsTip}});
}

void DBApplication::saveAppNumberInfoVersion(const QString& strMyJid, const QString& strVersion)
{
    kInfoVersion.save(DB::getThreadDatabase(), strMyJid, strVersion);
}

QString DBApplication::getAppNumberInfoVersion(const QString& strMyJid)
{
    return kInfoVersion.read(strMyJid).value_or(kNoVersion);
}

void DBApplication::saveApplicationTaskList(const QMap<QString, QString>& mapAppTaskList)
{
    sql::Transaction batch(DB::getThreadDatabase());
    sql::Upsert upsert(batch, "applicationtasklistnew");
    for (auto task = mapAppTaskList.begin(); task != mapAppTaskList.end(); ++task) {
        if (!task.key().isEmpty() && !task.value().isEmpty())
            upsert({{"appCode", task.key()}}, {{"menuName", task.value()}});
    }
    batch.commit();
}

void DBApplication::delApplicationTaskList(const QStringList& appTaskList)
{
    sql::Transaction batch(DB::getThreadDatabase());
    sql::Statement remove(batch, "DELETE FROM applicationtasklistnew WHERE appCode = ?");
    for (const QString& code : appTaskList) {
        if (!code.isEmpty())
            remove(code);
    }
    batch.commit();
}

void DBApplication::saveBrowserHistory(const QList<BrowserHistoryData>& listHistory)
{
    sql::Transaction batch(DB::getThreadDatabase());
    sql::Upsert upsert(batch, "mydeskbrowerhistory");
    for (const BrowserHistoryData& page : listHistory) {
        upsert({{"browerUrl", page.url}},
               {{"browerTitle", sql::NullOnInsert{page.title}}, {"browerDate", sql::NullOnInsert{page.date}}});
    }
    batch.commit();
}

QMap<QString, QString> DBApplication::getApplicationTaskList()
{
    QMap<QString, QString> menuNames;
    const auto add = [&](const sql::Row& row) { menuNames.insert(row.text(0), row.text(1)); };
    sql::forEach(DB::getDatabase(), add, "SELECT appCode, menuName FROM applicationtasklistnew");
    return menuNames;
}

bool DBApplication::isApplicationTaskExist(const QString& strAppCode)
{
    return !strAppCode.isEmpty() &&
           sql::exists(DB::getDatabase(), "SELECT 1 FROM applicationtasklistnew WHERE appCode = ?", strAppCode);
}

QList<BrowserHistoryData> DBApplication::getBrowserHistory()
{
    const auto readPage = [](const sql::Row& row) { return BrowserHistoryData{row.text(0), row.text(1), row.text(2)}; };
    return sql::rows(DB::getDatabase(), readPage,
                     "SELECT browerUrl, browerTitle, browerDate FROM mydeskbrowerhistory "
                     "ORDER BY browerDate DESC LIMIT ?",
                     kHistoryShown);
}
