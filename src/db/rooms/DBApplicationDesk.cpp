// Saving the desk lists, and their versions.
#include "db/DB.h"
#include "db/VersionColumn.h"
#include "db/rooms/DBApplication.h"
#include "db/sql/Sql.h"

#include <functional>

using sql::NullOnInsert;

namespace {

using App = DBApplicationDataNew;

constexpr VersionColumn kCenterVersion{"mydeskcenterversion", "centerversion"};
constexpr VersionColumn kPopularVersion{"mydeskpopularversion", "popularversion"};
constexpr VersionColumn kRoleCenterVersion{"mydeskroleversion", "centerversion", "roleid"};
constexpr VersionColumn kRecommendVersion{"mydeskroleversion", "recommendversion", "roleid"};

constexpr char kDetailsTable[] = "applicationinfonew";

/// What it takes to show and open an application.
sql::Fields launchFields(const App& app)
{
    return {{"name", NullOnInsert{app.name}},
            {"appicon", NullOnInsert{app.appicon}},
            {"pcappurl", NullOnInsert{app.pcappurl}},
            {"innerbrower", app.innerbrower}};
}

bool saveDetails(sql::Upsert& details, const App& app)
{
    const sql::Fields further{{"description", NullOnInsert{app.description}}, {"grouptype", app.grouptype}};
    return details({{"appcode", app.appcode}}, launchFields(app) + further);
}

sql::Fields reminderFields(const App& app)
{
    return {{"version", NullOnInsert{app.version}}, {"remind", app.remind}, {"istip", app.istip != 0}};
}

sql::Fields centerFields(const App& app)
{
    return {{"orderindex", app.orderindex}, {"parentappcode", app.parentappcode}};
}

sql::Fields roleCenterFields(const App& app)
{
    return reminderFields(app) + sql::Fields{{"commonindex", app.orderindex}, {"commonparentid", app.parentappcode}};
}

sql::Fields recommendFields(const App& app)
{
    return launchFields(app) + sql::Fields{{"orderindex", app.orderindex}};
}

sql::Fields popularFields(const App& app)
{
    return reminderFields(app) + sql::Fields{{"popularindex", app.popularindex},
                                             {"infolder", app.infolder},
                                             {"foldername", NullOnInsert{app.foldername}},
                                             {"folderindex", app.folderindex}};
}

sql::Fields intelligentFields(const App& app)
{
    return {{"inintellect", app.inintellect},
            {"forcerecommend", app.forcerecommend},
            {"intellectindex", app.intellectindex}};
}

enum class Owner { User, Role };
enum class Details { Shared, Own };

struct DeskList
{
    const char* table;
    Owner owner;
    Details details;
    sql::Fields (*fields)(const App&);
    bool App::*belongs = nullptr; ///< If the list has such a flag, an entry without it is deleted instead of saved.
};

constexpr DeskList kCenter{"mydeskcenter", Owner::User, Details::Shared, centerFields};
constexpr DeskList kRoleCenter{"mydeskrolerelation", Owner::Role, Details::Shared, roleCenterFields};
constexpr DeskList kRecommend{"mydeskrecommend", Owner::Role, Details::Own, recommendFields};
constexpr DeskList kPopular{"mydeskpopular", Owner::User, Details::Shared, popularFields, &App::inpopular};
constexpr DeskList kIntelligent{"mydeskintelligent", Owner::Role, Details::Shared, intelligentFields,
                                &App::inintellect};

/// Writes the entries of one list, with its statements prepared once.
class EntryWriter
{
public:
    EntryWriter(const QSqlDatabase& db, const DeskList& list, const QString& roleId)
        : m_list(list), m_roleId(roleId), m_details(db, kDetailsTable), m_upsert(db, list.table),
          m_delete(db,
                   QString("DELETE FROM %1 WHERE appcode = ?").arg(list.table) + (hasRole() ? " AND roleid = ?" : ""))
    {
    }

    bool save(const App& app)
    {
        if (m_list.belongs && !(app.*m_list.belongs))
            return remove(app);
        if (m_list.details == Details::Shared && !saveDetails(m_details, app))
            return false;

        sql::Fields keys{{"appcode", app.appcode}};
        if (hasRole())
            keys.emplace_back("roleid", m_roleId);
        return m_upsert(keys, m_list.fields(app));
    }

    bool remove(const App& app) { return hasRole() ? m_delete(app.appcode, m_roleId) : m_delete(app.appcode); }

private:
    bool hasRole() const { return m_list.owner == Owner::Role; }

    const DeskList& m_list;
    QString m_roleId;
    sql::Upsert m_details;
    sql::Upsert m_upsert;
    sql::Statement m_delete;
};

void saveDeskList(const DeskList& list, const QString& roleId, const QList<App>& saved, const QList<App>& removed,
                  const std::function<bool(const QSqlDatabase&)>& saveVersion)
{
    sql::Transaction batch(DB::getThreadDatabase());
    EntryWriter writer(batch, list, roleId);
    for (const App& app : saved) {
        if (!writer.save(app))
            return;
    }
    for (const App& app : removed) {
        if (!writer.remove(app))
            return;
    }
    if (saveVersion(batch))
        batch.commit();
}

QString orNoVersion(const std::optional<QString>& version)
{
    return version && !version->isEmpty() ? *version : kNoVersion;
}

} // namespace

void DBApplication::batchSaveAllCenterAppList(const QList<App>& appDataList, const QList<App>& delAppDataList,
                                              const QString& strAllCenterVersion)
{
    saveDeskList(kCenter, {}, appDataList, delAppDataList, [&](const QSqlDatabase& db) {
        return strAllCenterVersion.isEmpty() || saveCenterVersion(db, strAllCenterVersion);
    });
}

void DBApplication::batchSaveRoleCenterAppList(const QString& strRoleId, const QList<App>& appDataList,
                                               const QList<App>& delAppDataList, const QString& strCenterVersion)
{
    if (strRoleId.isEmpty())
        return;
    saveDeskList(kRoleCenter, strRoleId, appDataList, delAppDataList, [&](const QSqlDatabase& db) {
        return strCenterVersion.isEmpty() || saveRoleCenterVersion(db, strRoleId, strCenterVersion);
    });
}

void DBApplication::batchSaveRecommendAppList(const QString& strRoleId, const QList<App>& appDataList,
                                              const QList<App>& delAppDataList, const QString& strRecommendVersion)
{
    if (strRoleId.isEmpty())
        return;
    saveDeskList(kRecommend, strRoleId, appDataList, delAppDataList, [&](const QSqlDatabase& db) {
        return strRecommendVersion.isEmpty() || saveRecommendVersion(db, strRoleId, strRecommendVersion);
    });
}

void DBApplication::batchSavePopularAppList(const QList<App>& appDataList, const QString& strPopularVersion)
{
    saveDeskList(kPopular, {}, appDataList, {}, [&](const QSqlDatabase& db) {
        return strPopularVersion.isEmpty() || savePopularVersion(db, strPopularVersion);
    });
}

void DBApplication::batchSaveIntelligentAppList(const QString& strRoleId, const QList<App>& appDataList,
                                                const QString& strSysVersion, const QString& strUserVersion)
{
    saveDeskList(kIntelligent, strRoleId, appDataList, {}, [&](const QSqlDatabase& db) {
        return strSysVersion.isEmpty() || strUserVersion.isEmpty() ||
               saveIntelligentVersion(db, strRoleId, strSysVersion, strUserVersion);
    });
}

bool DBApplication::saveApplicationInfo(const QSqlDatabase& db, const App& appData)
{
    sql::Transaction batch(db);
    sql::Upsert details(batch, kDetailsTable);
    return saveDetails(details, appData) && batch.commit();
}

bool DBApplication::saveCenterVersion(const QSqlDatabase& db, const QString& strVersion)
{
    return kCenterVersion.save(db, {}, strVersion);
}

bool DBApplication::saveRoleCenterVersion(const QSqlDatabase& db, const QString& strRoleId, const QString& strVersion)
{
    return kRoleCenterVersion.save(db, strRoleId, strVersion);
}

bool DBApplication::saveRecommendVersion(const QSqlDatabase& db, const QString& strRoleId, const QString& strVersion)
{
    return kRecommendVersion.save(db, strRoleId, strVersion);
}

bool DBApplication::savePopularVersion(const QSqlDatabase& db, const QString& strVersion)
{
    return kPopularVersion.save(db, {}, strVersion);
}

bool DBApplication::saveIntelligentVersion(const QSqlDatabase& db, const QString& strRoleId,
                                           const QString& strSysVersion, const QString& strUserVersion)
{
    return sql::upsert(db, "mydeskintelligentversion", {{"roleid", strRoleId}},
                       {{"sysVersion", NullOnInsert{strSysVersion}}, {"userVersion", NullOnInsert{strUserVersion}}});
}

bool DBApplication::clearPopularAppList()
{
    return sql::run(DB::getThreadDatabase(), "DELETE FROM mydeskpopular");
}

bool DBApplication::updateApplicationTip(const QString& strRoleId, const QString& strAppCode, bool bIsTip)
{
    if (strRoleId.isEmpty() || strAppCode.isEmpty())
        return false;
    const sql::Result updated = sql::update(DB::getThreadDatabase(), kRoleCenter.table,
                                            {{"roleid", strRoleId}, {"appcode", strAppCode}}, {{"istip", bIsTip}});
    return updated.changedRows() > 0;
}

QString DBApplication::getCenterVersion()
{
    return orNoVersion(kCenterVersion.read());
}

QString DBApplication::getRoleCenterVersion(const QString& strRoleId)
{
    return strRoleId.isEmpty() ? kNoVersion : orNoVersion(kRoleCenterVersion.read(strRoleId));
}

QString DBApplication::getRecommendVersion(const QString& strRoleId)
{
    return strRoleId.isEmpty() ? kNoVersion : orNoVersion(kRecommendVersion.read(strRoleId));
}

QString DBApplication::getPopularVersion()
{
    return orNoVersion(kPopularVersion.read());
}

QStringList DBApplication::getIntelligentVersion(const QString& strRoleId)
{
    if (strRoleId.isEmpty())
        return {};
    const auto both = [](const sql::Row& row) {
        return QStringList{orNoVersion(row.text(0)), orNoVersion(row.text(1))};
    };
    constexpr char kSelect[] = "SELECT sysVersion, userVersion FROM mydeskintelligentversion WHERE roleid = ?";
    return sql::first(DB::getDatabase(), both, kSelect, strRoleId).value_or(QStringList());
}
