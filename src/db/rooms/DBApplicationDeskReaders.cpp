#include "db/DB.h"
#include "db/rooms/DBApplication.h"
#include "db/sql/Sql.h"

namespace {

using App = DBApplicationDataNew;
using ReadEntry = App (*)(const sql::Row&);

// Every list's columns begin with these, and those of a list with shared details go on with description and grouptype.
constexpr char kLaunchColumns[] = "appcode, name, appicon, pcappurl, innerbrower";

App readLaunch(const sql::Row& row)
{
    App app;
    app.appcode = row.text(0);
    app.name = row.text(1);
    app.appicon = row.text(2);
    app.pcappurl = row.text(3);
    app.innerbrower = row.isOne(4);
    return app;
}

App readDetails(const sql::Row& row)
{
    App app = readLaunch(row);
    app.description = row.text(5);
    app.grouptype = row.integer(6);
    return app;
}

/// An entry whose application has no details is left out.
QString selectWithDetails(const char* table, const char* entryColumns)
{
    return QString("SELECT %1, description, grouptype, %2 FROM applicationinfonew JOIN %3 USING (appcode)")
        .arg(kLaunchColumns, entryColumns, table);
}

App readCenter(const sql::Row& row)
{
    App app = readDetails(row);
    app.orderindex = row.integer(7);
    app.parentappcode = row.text(8);
    return app;
}

App readRoleCenter(const sql::Row& row)
{
    App app = readCenter(row);
    app.version = row.text(9);
    app.remind = row.isOne(10);
    app.istip = row.integer(11);
    return app;
}

App readRecommend(const sql::Row& row)
{
    App app = readLaunch(row);
    app.orderindex = row.integer(5);
    return app;
}

App readPopular(const sql::Row& row)
{
    App app = readDetails(row);
    app.inpopular = true;
    app.popularindex = row.integer(7);
    app.version = row.text(8);
    app.remind = row.isOne(9);
    app.istip = row.integer(10);
    app.infolder = row.isOne(11);
    app.foldername = row.text(12);
    app.folderindex = row.integer(13);
    return app;
}

App readIntelligent(const sql::Row& row)
{
    App app = readDetails(row);
    app.inintellect = row.isOne(7);
    app.forcerecommend = row.isOne(8);
    app.intellectindex = row.integer(9);
    return app;
}

QVector<App> listOfRole(const QString& roleId, ReadEntry read, const QString& select)
{
    if (roleId.isEmpty())
        return {};
    return sql::rows<QVector>(DB::getDatabase(), read, select + " WHERE roleid = ?", roleId);
}

} // namespace

QVector<App> DBApplication::getAllCenterAppList()
{
    return sql::rows<QVector>(DB::getDatabase(), readCenter,
                              selectWithDetails("mydeskcenter", "orderindex, parentappcode"));
}

QVector<App> DBApplication::getRoleCenterAppList(const QString& strRoleId)
{
    return listOfRole(strRoleId, readRoleCenter,
                      selectWithDetails("mydeskrolerelation", "commonindex, commonparentid, version, remind, istip"));
}

QVector<App> DBApplication::getRecommendAppList(const QString& strRoleId)
{
    return listOfRole(strRoleId, readRecommend,
                      QString("SELECT %1, orderindex FROM mydeskrecommend").arg(kLaunchColumns));
}

QVector<App> DBApplication::getPopularAppList()
{
    return sql::rows<QVector>(
        DB::getDatabase(), readPopular,
        selectWithDetails("mydeskpopular", "popularindex, version, remind, istip, infolder, foldername, folderindex"));
}

QVector<App> DBApplication::getIntelligentAppList(const QString& strRoleId)
{
    return listOfRole(strRoleId, readIntelligent,
                      selectWithDetails("mydeskintelligent", "inintellect, forcerecommend, intellectindex"));
}
