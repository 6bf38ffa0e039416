/*
 * Desk application lists, common applications, the task list, page history and function menus are
 * saved, often through the worker, and read back through DBApplication and DBWorkBenchMenu.
 * saveAll() pushes the same applications into all five desk lists, and codes() and deskVersions()
 * then show what the lists hold and under which versions. A desk list and its version stand or
 * fall together, which refuse() puts to the test. Worker requests are queued, so await() or
 * stored() comes before a direct read.
 */
#include "db/DB.h"
#include "db/rooms/DBApplication.h"
#include "db/rooms/DBWorkBenchMenu.h"
#include "db/sql/Sql.h"
#include "support/BasicInfoFixture.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using App = DBApplicationDataNew;

namespace {

App app(const QString& code, bool listed = true)
{
    // The index numbers differ from one another so that a swapped column shows up. The tip of 5
    // comes back as 1, since it is kept as a flag.
    App app;
    app.appcode = code;
    app.name = "O'Name";
    app.description = "about";
    app.pcappurl = "url";
    app.appicon = "icon";
    app.grouptype = 2;
    app.parentappcode = "parent";
    app.orderindex = 3;
    app.popularindex = 4;
    app.istip = 5;
    app.folderindex = 6;
    app.intellectindex = 7;
    app.version = "v";
    app.foldername = "folder";
    app.innerbrower = app.infolder = true;
    // The popular and intelligent saves take a single list, so these two flags tell an entry to
    // keep from one to remove.
    app.inpopular = app.inintellect = listed;
    return app;
}

QString describe(const App& a)
{
    return joined(a.appcode, a.name, a.description, a.pcappurl, a.appicon, a.grouptype, a.innerbrower) + " " +
           joined(a.parentappcode, a.orderindex, a.version, a.remind, a.istip) + " " +
           joined(a.inpopular, a.popularindex, a.infolder, a.foldername, a.folderindex) + " " +
           joined(a.inintellect, a.forcerecommend, a.intellectindex);
}

QString describeNode(const DBMenuTreeData& node)
{
    return joined(node.id, node.name, node.parentid, node.url, node.isleaf, node.orderindex);
}

QStringList deskVersions(const QString& role)
{
    // The result has four entries while the role has no intelligent version and six once it has,
    // as that reader returns either an empty list or the system and user versions.
    return QStringList{DBApplication::getCenterVersion(), DBApplication::getRoleCenterVersion(role),
                       DBApplication::getRecommendVersion(role), DBApplication::getPopularVersion()} +
           DBApplication::getIntelligentVersion(role);
}

class WorkBench : public BasicInfoFixture
{
protected:
    /// Saves into all five lists, each under a version of its own unless the version is empty.
    void saveAll(const QString& role, const QStringList& savedCodes, const QStringList& removedCodes,
                 const QString& version)
    {
        QList<App> saved, removed;
        for (const QString& code : savedCodes)
            saved.append(app(code));
        for (const QString& code : removedCodes)
            removed.append(app(code, false));
        // Version 2 becomes center2, role2 and so on, so a version that landed in the wrong list
        // would show. An empty version passes through without a prefix.
        const auto of = [&](const char* list) { return version.isEmpty() ? version : list + version; };

        worker->batchSaveAllCenterAppList(saved, removed, of("center"));
        worker->batchSaveRoleCenterAppList(role, saved, removed, of("role"));
        worker->batchSaveRecommendAppList(role, saved, removed, of("recommend"));
        worker->batchSavePopularAppList(saved + removed, of("popular"));
        // The user part has no such guard: an empty version sends plain "user" here. The system
        // version is then empty, and the removal test expects both stored versions to stay as they
        // were.
        worker->batchSaveIntelligentAppList(role, saved + removed, of("system"), "user" + version);
        await();
    }

    /// The codes of each of the five lists.
    static QStringList codes(const QString& role)
    {
        const QList<QVector<App>> lists{DBApplication::getAllCenterAppList(), DBApplication::getRoleCenterAppList(role),
                                        DBApplication::getRecommendAppList(role), DBApplication::getPopularAppList(),
                                        DBApplication::getIntelligentAppList(role)};
        return each(lists, [](const QVector<App>& list) { return each(list, &App::appcode).join(','); });
    }
};

} // namespace

TEST_F(WorkBench, EachDeskListKeepsItsOwnFieldsAndVersion)
{
    EXPECT_THAT(deskVersions("r"), ElementsAre("-1", "-1", "-1", "-1"));
    saveAll("r", {"a"}, {}, "1");

    // The rows come in the order of the five reads. The center list brings no version or tip, the
    // recommended one lacks description and group, and the last two add index fields of their own.
    EXPECT_THAT(each(DBApplication::getAllCenterAppList() + DBApplication::getRoleCenterAppList("r") +
                         DBApplication::getRecommendAppList("r") + DBApplication::getPopularAppList() +
                         DBApplication::getIntelligentAppList("r"),
                     describe),
                ElementsAre("a|O'Name|about|url|icon|2|1 parent|3||0|0 0|0|0||0 0|0|0",
                            "a|O'Name|about|url|icon|2|1 parent|3|v|0|1 0|0|0||0 0|0|0",
                            "a|O'Name||url|icon|0|1 |3||0|0 0|0|0||0 0|0|0",
                            "a|O'Name|about|url|icon|2|1 |0|v|0|1 1|4|1|folder|6 0|0|0",
                            "a|O'Name|about|url|icon|2|1 |0||0|0 0|0|0||0 1|0|7"));
    EXPECT_THAT(deskVersions("r"), ElementsAre("center1", "role1", "recommend1", "popular1", "system1", "user1"));
    // Role and recommended versions share one row per role, so saving one must leave the other's
    // column alone.
    EXPECT_THAT(stored("SELECT * FROM mydeskroleversion"), ElementsAre("r|NULL|NULL|recommend1|role1"));
}

TEST_F(WorkBench, RemovalSparesOtherRolesTheDetailsAndAnUnnamedVersion)
{
    saveAll("other", {"a"}, {}, "1");
    saveAll("r", {"a", "b"}, {}, "2");
    saveAll("r", {"b"}, {"a", "unknown"}, "");

    EXPECT_THAT(codes("r"), testing::Each("b"));
    // The center and popular lists are common to all roles, so they lose a here too, while the
    // three lists kept by role still hold it.
    EXPECT_THAT(codes("other"), ElementsAre("b", "a", "a", "b", "a"));
    EXPECT_THAT(stored("SELECT appcode FROM applicationinfonew"), ElementsAre("a", "b"));
    EXPECT_TRUE(DBApplication::clearPopularAppList());
    EXPECT_THAT(codes("r"), ElementsAre("b", "b", "b", "", "b"));
    EXPECT_THAT(deskVersions("r"), ElementsAre("center2", "role2", "recommend2", "popular2", "system2", "user2"));
}

TEST_F(WorkBench, FailedEntryOrVersionUndoesTheWholeList)
{
    // One bad entry must undo the good one saved with it. Both tables refuse it so that all five
    // saves meet a failure.
    refuse("applicationinfonew", "NEW.appcode = 'bad'");
    refuse("mydeskrecommend", "NEW.appcode = 'bad'");
    saveAll("r", {"a", "bad"}, {}, "1");
    EXPECT_THAT(deskVersions("r"), ElementsAre("-1", "-1", "-1", "-1"));

    // The condition 1 refuses every row. Four tables cover five lists because role and recommended
    // versions share mydeskroleversion.
    for (const char* table :
         {"mydeskcenterversion", "mydeskroleversion", "mydeskpopularversion", "mydeskintelligentversion"})
        refuse(table, "1");
    saveAll("r", {"a"}, {}, "1");
    EXPECT_THAT(codes("r"), testing::Each(""));
    EXPECT_THAT(stored("SELECT * FROM applicationinfonew"), IsEmpty());
    // Each() accepts an empty list, hence the extra check that something was logged. The Chinese
    // text says that 1 statement failed.
    EXPECT_THAT(takeErrors(), AllOf(testing::Not(IsEmpty()),
                                    testing::Each(AllOf(Holds("[DBApplicationDesk.cpp:"), Holds("1条语句失败")))));
}

TEST_F(WorkBench, EmptyKeysAndVersionsCanBeSavedOver)
{
    const QSqlDatabase db = DB::getThreadDatabase();
    EXPECT_TRUE(DBApplication::saveCenterVersion(db, "") && DBApplication::savePopularVersion(db, "") &&
                DBApplication::saveIntelligentVersion(db, {}, "", "") && DBApplication::saveApplicationInfo(db, {}));
    EXPECT_EQ(DBApplication::getCenterVersion(), "-1");
    saveAll({}, {QString()}, {}, "1");
    saveAll({}, {QString()}, {}, "2");

    // Joining the three tables multiplies their rows, so a single result row proves that each
    // table holds just one.
    EXPECT_THAT(stored("SELECT * FROM mydeskcenterversion, mydeskpopularversion, mydeskintelligentversion"),
                ElementsAre("center2|popular2||system2|user2"));
    EXPECT_THAT(stored("SELECT * FROM mydeskintelligent"), ElementsAre("||1|0|7"));
    EXPECT_THAT(stored("SELECT roleid FROM mydeskrolerelation UNION SELECT roleid FROM mydeskrecommend"), IsEmpty());
    // The row under the empty role exists, but the readers return nothing for such a role.
    EXPECT_TRUE(DBApplication::getIntelligentAppList("").isEmpty());
    EXPECT_THAT(DBApplication::getIntelligentVersion(""), IsEmpty());

    EXPECT_EQ(DBApplication::getAppNumberInfoVersion("me"), "-1");
    DBApplication::saveAppNumberInfoVersion("me", "");
    DBApplication::saveAppNumberInfoVersion("me", "3");
    EXPECT_EQ(DBApplication::getAppNumberInfoVersion("me"), "3");
}

TEST_F(WorkBench, TipFollowsItsFlag)
{
    saveAll("r", {"a", "b"}, {}, "1");
    const QString tips = "SELECT istip FROM mydeskrolerelation ORDER BY appcode";
    worker->updateApplicationTip("r", "a", false);
    EXPECT_THAT(stored(tips), ElementsAre("0", "1"));
    EXPECT_TRUE(DBApplication::updateApplicationTip("r", "a", true));
    EXPECT_FALSE(DBApplication::updateApplicationTip("other", "a", false));
    EXPECT_THAT(stored(tips), ElementsAre("1", "1"));
}

TEST_F(WorkBench, DeletedCommonApplicationStaysListedWithoutItsTip)
{
    // The 2 in isshowname reads back as 0, so it does not count as true there, while the 1 on
    // either side does.
    stored("INSERT INTO appnumbercommon VALUES "
           "('a', 'name', 'about', 'menu', 'subject', 'way', 'url', 'icon', 1, 2, 1, 'parent', 3, 4, 'sort', 5, 0, 0)");
    const auto describeCommon = [](const App& a) {
        return joined(a.appcode, a.name, a.description, a.appmenuname, a.appsubject, a.appcontactway, a.pcappurl,
                      a.appicon, a.isimutable, a.isshowname, a.isbindservice, a.parentappcode, a.grouptype, a.level,
                      a.sortid, a.remindversion, a.istip, a.isdelete);
    };
    worker->updateApplication("a", true);
    await();
    EXPECT_THAT(each(DBApplication::getAllApplication(), describeCommon),
                ElementsAre("a|name|about|menu|subject|way|url|icon|1|0|1|parent|3|4|sort|5|1|0"));
    EXPECT_TRUE(DBApplication::delApplication("a"));
    // Deletion marks the row instead of removing it: the remind version 5 stays, the tip falls to
    // 0 and isdelete rises to 1.
    EXPECT_THAT(each(DBApplication::getAllApplication(), describeCommon), ElementsAre(Holds("|5|0|1")));
}

TEST_F(WorkBench, TaskListSkipsIncompleteAndFailedEntries)
{
    refuse("applicationtasklistnew", "NEW.appCode = 'bad'");
    // Entries with an empty key or value are skipped, and the refused one does not hold back d and
    // e after it, unlike a bad entry in a desk list.
    worker->saveApplicationTaskList({{"", "x"}, {"a", "old"}, {"bad", "x"}, {"c", ""}, {"d", "kept"}, {"e", "x"}});
    worker->saveApplicationTaskList({{"a", "new"}});
    worker->delApplicationTaskList({"", "unknown", "e"});
    await();
    EXPECT_EQ(DBApplication::getApplicationTaskList(), (QMap<QString, QString>{{"a", "new"}, {"d", "kept"}}));
    EXPECT_TRUE(DBApplication::isApplicationTaskExist("a"));
    EXPECT_FALSE(DBApplication::isApplicationTaskExist("e"));
}

TEST_F(WorkBench, HistoryShowsTheTenLatestPagesOnceEach)
{
    refuse("mydeskbrowerhistory", "NEW.browerUrl = 'l'");
    QList<BrowserHistoryData> pages;
    for (const QChar letter : QString("abcdefghijklm"))
        pages.append({letter, "title", letter});
    pages.append({"a", "again", "z"});
    DBApplication::saveBrowserHistory(pages);

    const QList<BrowserHistoryData> history = DBApplication::getBrowserHistory();
    // Thirteen letters less the refused l leave twelve pages, of which b and c fall off the end.
    // Saving a again moves it to the front. The assertion also guards the index used next.
    ASSERT_EQ(each(history, &BrowserHistoryData::url).join(""), "amkjihgfed");
    EXPECT_EQ(joined(history[0].title, history[0].date), "again|z");
}

TEST_F(WorkBench, QueuedMenuRequestsReplaceATreeOrChangeOneNode)
{
    worker->saveWorkBenchMenuTree({"gone"}, "f");
    worker->saveWorkBenchMenuTree({"gone"}, "other");
    // The whole tree of f is replaced, so gone vanishes there but stays under other. The next
    // request rewrites the leaf node alone.
    worker->saveWorkBenchMenuTreeAndVersion({{"root", "Root", QString()}, {"leaf", "old", "root"}}, "f", "1");
    worker->saveWorkBenchMenuTree({"leaf", "Leaf", "root", "url", true, 4}, "f");
    worker->saveWorkBenchFunctionVersion("other", "2");
    worker->saveWorkBenchFunctionVersion("", "3");
    await();

    EXPECT_THAT(each(DBWorkBenchMenu::getWorkBenchMenuTree({}, "f"), describeNode), ElementsAre("root|Root|||0|0"));
    EXPECT_THAT(each(DBWorkBenchMenu::getWorkBenchMenuTree("root", "f"), describeNode),
                ElementsAre("leaf|Leaf|root|url|1|4"));
    EXPECT_THAT(DBWorkBenchMenu::getWorkBenchMenuTree("", "other").keys(), ElementsAre("gone"));
    EXPECT_EQ(DBWorkBenchMenu::getAllWorkBenchFunctionVersion(), (QMap<QString, QString>{{"f", "1"}, {"other", "2"}}));
}

TEST_F(WorkBench, MenuSurvivesARepeatedIdAndAFailedCommit)
{
    EXPECT_TRUE(DBWorkBenchMenu::saveWorkBenchMenuTreeAndVersion({{"kept"}}, "f", "1"));
    // The second node breaks the unique key, so the whole save must be undone, leaving the kept
    // node and version 1 in place.
    EXPECT_FALSE(DBWorkBenchMenu::saveWorkBenchMenuTreeAndVersion({{"twice"}, {"twice"}}, "f", "2"));

    // A deferred foreign key lets every statement pass and fails the commit.
    stored("CREATE TABLE orphan (id REFERENCES workbenchfunctionversion DEFERRABLE INITIALLY DEFERRED)");
    // The trigger fires on an update, so f needs the version row saved above. The x has no parent
    // row, which SQLite reports at the commit.
    stored("CREATE TRIGGER spoil AFTER UPDATE ON workbenchfunctionversion BEGIN INSERT INTO orphan VALUES ('x'); END");
    // SQLite by default leaves foreign keys unchecked on a connection. The saves below are
    // therefore called directly on this thread, whose connection has the check switched on, and
    // not through the worker.
    ASSERT_TRUE(sql::run(DB::getThreadDatabase(), "PRAGMA foreign_keys = ON"));
    EXPECT_FALSE(DBWorkBenchMenu::saveWorkBenchMenuTreeAndVersion({{"new"}}, "f", "3"));
    EXPECT_FALSE(DBWorkBenchMenu::saveWorkBenchFunctionVersion("f", "4"));

    EXPECT_THAT(takeErrors(), ElementsAre(Holds("UNIQUE"), Holds("FOREIGN KEY"), Holds("FOREIGN KEY")));
    EXPECT_THAT(stored("SELECT id, version FROM workbenchmenutree, workbenchfunctionversion"), ElementsAre("kept|1"));
}
