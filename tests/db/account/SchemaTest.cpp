/*
 * Opens accounts over files prepared in advance and checks the tables, columns and rows that the
 * opening leaves. storedFormat gives, by file name, the statements that a new account must end up
 * with; olderTable cuts columns out of one of them to make a table from before, and prepareFile
 * runs such statements on a file by its path ahead of the opening. The checks read rows as text,
 * with the values joined by "|" and a null spelt NULL.
 */
#include "db/DB.h"
#include "db/contacts/DBCloudImg.h"
#include "db/contacts/DBConcernJidList.h"
#include "db/contacts/DBLastTime.h"
#include "db/sessions/DBDingLastTime.h"
#include "support/AccountFixture.h"
#include "support/StoredFormat.h"

#include <QRegularExpression>

#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;

class Schema : public ClosedAccountFixture
{
protected:
    /// Creates a table as an older client did: without some of its columns.
    static QString olderTable(const QString& file, const QString& table, const QStringList& lacking)
    {
        QString statement = storedFormat()[file].filter("CREATE TABLE " + table + '(').at(0);
        // For atList the pattern is ", (atList) \w+(\(\d+\))?", which cuts the comma, the name, a
        // type of one word and a length such as "(20)" if there is one. The comma is part of the
        // match, so a first column cannot be cut. The space after the name keeps roomRemarks from
        // matching the start of roomRemarksPY.
        return statement.remove(QRegularExpression(", (" + lacking.join('|') + R"() \w+(\(\d+\))?)"));
    }

    QString pathOf(const QString& file)
    {
        return file == "UserInfo.db" ? CommonFun::getEnvDataFolder() + '/' + file : accountFile(file);
    }
};

TEST_F(Schema, NewAccountHasTheStoredFormatAndItsSeeds)
{
    openAccount("me");

    const QMap<QString, QStringList> format = storedFormat();
    ASSERT_EQ(format.size(), 6);
    // The statements are compared as text in the order of the names, so even a changed space
    // counts. Indexes that SQLite makes itself for a key have no sql and are left out.
    for (const QString& file : format.keys())
        EXPECT_EQ(queryFile(pathOf(file), "SELECT sql FROM sqlite_master WHERE sql NOT NULL ORDER BY name"),
                  format[file]);

    EXPECT_THAT(sessionSql("SELECT * FROM last_time"), ElementsAre("all_session|"));
    EXPECT_THAT(duuSql("SELECT * FROM last_time") + basicInfoSql("SELECT * FROM last_time"), IsEmpty());
    EXPECT_THAT(basicInfoSql("SELECT * FROM dingmsglasttime"), ElementsAre("all_dingsession|-1"));
    // The join of three tables with one row each gives one row: "me|", "me|" and "me|0|", joined
    // by "|". A table without its seed would give no row, and a second seed would give two.
    EXPECT_THAT(basicInfoSql("SELECT * FROM cloudimgversion, promotionimgversion, myconcernjidlist"),
                ElementsAre("me||me||me|0|"));
}

TEST_F(Schema, AnOpeningWritesEverySeedRowThatIsMissingAndKeepsEveryOneThatIsThere)
{
    const struct
    {
        QString file, table;
        QString seeded; ///< The row that a new table starts with.
        std::function<void(const QString&)> update;
        std::function<QString()> read;
    } seeds[] = {
        {"basicInfo.db", "cloudimgversion", "me|", DBCloudImg::updateCloudImgVersion, DBCloudImg::getCloudImgVersion},
        {"basicInfo.db", "promotionimgversion", "me|", DBCloudImg::updatePromotionImgVersion,
         DBCloudImg::getPromotionImgVersion},
        {"basicInfo.db", "dingmsglasttime", "all_dingsession|-1", DBDingLastTime::updateLastTime,
         DBDingLastTime::getLastTime},
        {"basicInfo.db", "myconcernjidlist", "me|0|",
         [](const QString& version) { DBConcernJidList::updateTimeAndJids("me", version, "a,b"); },
         [] { return DBConcernJidList::getTime("me"); }},
        {"sessionManager.db", "last_time", "all_session|", DBLastTime::updateLastTime, DBLastTime::getLastTime},
    };
    // What a sign-in cut short between the commit of the tables and that of their first rows leaves: the tables
    // without those rows.
    openAccount("me");
    DB::closeAllDB();
    for (const auto& seed : seeds)
        prepareFile(accountFile(seed.file), {"DELETE FROM " + seed.table});

    openAccount("me");
    for (const auto& seed : seeds) {
        EXPECT_THAT(queryFile(accountFile(seed.file), "SELECT * FROM " + seed.table), ElementsAre(seed.seeded))
            << seed.table;
        seed.update(seed.table + " updated");
    }
    // Another opening keeps each row as it was updated, and writes none again.
    DB::closeAllDB();
    openAccount("me");
    for (const auto& seed : seeds) {
        EXPECT_EQ(seed.read(), seed.table + " updated");
        // The count catches a seed written beside the updated row, which the getter alone might
        // not show.
        EXPECT_THAT(queryFile(accountFile(seed.file), "SELECT count(*) FROM " + seed.table), ElementsAre("1"));
    }
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(Schema, OlderTablesGainTheirColumnsAndKeepTheirRows)
{
    const struct
    {
        QString file, table;
        QStringList added;
        QString values; ///< What a row from before reads in them.
    } upgrades[] = {
        {"basicInfo.db", "loginInfo", {"DeviceNo"}, "NULL"},
        {"basicInfo.db", "localfriendNew", {"isoutsidefriend", "namePY", "gloryLevel"}, "NULL|NULL|NULL"},
        {"basicInfo.db", "mucrecord", {"subOwners", "largeRoomType", "roomRemarks", "roomRemarksPY"}, "NULL|0||"},
        {"basicInfo.db", "localservicenumber", {"companyCode"}, ""},
        {"basicInfo.db", "cs_channel", {"robotNickName", "robotICon"}, "|"},
        {"localDataNew.db", "msgrecord", {"bIsSecurity"}, "0"},
        {"sessionManager.db", "message_session", {"atList"}, "NULL"},
        {"duuInfo.db", "duumsginfo", {"deleteSeqs"}, "NULL"},
        {"agentDataNew.db", "uncloseSession", {"workgroupId"}, ""},
        {"agentDataNew.db", "agentMessage", {"picSubDir", "bIsSecurity"}, "NULL|NULL"},
        {"UserInfo.db", "UserUIDInfo", {"isRegister", "isLastLogin"}, "NULL|0"},
    };
    for (const auto& [file, table, added, values] : upgrades)
        prepareFile(pathOf(file), {olderTable(file, table, added), "INSERT INTO " + table + " DEFAULT VALUES"});

    openAccount("me");

    for (const auto& [file, table, added, values] : upgrades) {
        const QStringList columns = queryFile(pathOf(file), "SELECT name FROM pragma_table_info('" + table + "')");
        // The new columns must be the last ones, where SQLite's ADD COLUMN puts them, in the order
        // of the list: for mucrecord the last four, which read NULL, 0 and two empty strings in
        // the old row.
        EXPECT_EQ(columns.mid(columns.size() - added.size()), added);
        EXPECT_THAT(queryFile(pathOf(file), "SELECT " + added.join(',') + " FROM " + table), ElementsAre(values))
            << table;
    }
    EXPECT_TRUE(DB::isExistIndex("mucrecord", "_index_roomJid"));
}

TEST_F(Schema, NullFlagsAreFilledAtTheNextOpen)
{
    openAccount("me");
    basicInfoSql("INSERT INTO unclosesession (Jid, isFold, AttachGroupID) VALUES ('u', NULL, NULL)");
    // replied is 1 here and must stay 1, while category and isMyAckFlag, left out of the row, must
    // read 0 after the next opening: the fill may touch just what is NULL.
    basicInfoSql("INSERT INTO dingmsginfo (sessionId, replied) VALUES ('d', 1)");
    duuSql("INSERT INTO duumsginfo (sessionId) VALUES ('d')");
    takeErrors();

    openAccount("me");
    EXPECT_THAT(basicInfoSql("SELECT isFold, AttachGroupID FROM unclosesession"), ElementsAre("0|"));
    EXPECT_THAT(basicInfoSql("SELECT category, replied, isMyAckFlag FROM dingmsginfo"), ElementsAre("0|1|0"));
    EXPECT_THAT(duuSql("SELECT category, replied, isMyAckFlag FROM duumsginfo"), ElementsAre("0|0|0"));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(Schema, LegacyFileListMovesOnlyWhenItFits)
{
    // The columns made by this SELECT do not bear the names of the new table's, so the row can
    // move by position alone, and seven values fit seven columns. The table with one column
    // further down does not fit and must stay with its row.
    prepareFile(accountFile("basicInfo.db"), {"CREATE TABLE localfileinfo AS SELECT 'p', 'j', 't', 'i', 's', 1, 0"});
    openAccount("me");
    EXPECT_THAT(basicInfoSql("SELECT * FROM localfileinfonew"), ElementsAre("p|j|t|i|s|1|0"));
    EXPECT_THAT(basicInfoSql("SELECT 1 FROM sqlite_master WHERE name = 'localfileinfo'"), IsEmpty());

    signIn("narrow");
    prepareFile(accountFile("basicInfo.db"), {"CREATE TABLE localfileinfo AS SELECT 'p'"});
    openAccount("narrow");
    EXPECT_THAT(basicInfoSql("SELECT * FROM localfileinfo"), ElementsAre("p"));
}

TEST_F(Schema, NewSessionAndDuuFilesTakeOverTheOldRowsOnce)
{
    // The quote in the id gets into the paths of the files, so SQL that an opening builds from a
    // path or an id must escape it.
    signIn("o'neil");
    // basicInfo.db holds here what now goes to two other files. sessionsetting has its columns in
    // another order than the new table, isNotHint first, so the "s1|F|T" below shows a copy by
    // name.
    prepareFile(accountFile("basicInfo.db"),
                {"CREATE TABLE last_time(sessionId, lastTime)",
                 "INSERT INTO last_time VALUES ('all_session', 'a'), ('session_set', 's'), ('myDuuMsg_version', '7')",
                 olderTable("sessionManager.db", "message_session", {"atList"}),
                 "INSERT INTO message_session (sessionId, maxSeq) VALUES ('s1', '9')",
                 "CREATE TABLE sessionsetting AS SELECT 'T' AS isNotHint, 's1' AS sessionJid, 'F' AS isTop",
                 olderTable("duuInfo.db", "duumsginfo", {"deleteSeqs"}),
                 "INSERT INTO duumsginfo (sessionId) VALUES ('d1')",
                 "CREATE TABLE duumsgfileoinfo AS SELECT 'f' AS fileId, '/f' AS filePath"});
    // The file is there already, though empty, so its mere presence must not count as a sign that
    // the old rows were taken over.
    writeFile(accountFile("duuInfo.db"), "");
    ASSERT_TRUE(DB::openDB("o'neil", baseFolder(), true));
    // This value must neither stop the old rows from being taken over nor replace them:
    // session_set still reads "s" afterwards.
    DBLastTime::updateLatestSessionSettingTime("a request before the session file is open");

    openAccount("o'neil");
    EXPECT_THAT(sessionSql("SELECT * FROM last_time ORDER BY 1"), ElementsAre("all_session|a", "session_set|s"));
    EXPECT_THAT(sessionSql("SELECT sessionId, maxSeq, atList FROM message_session"), ElementsAre("s1|9|NULL"));
    EXPECT_THAT(sessionSql("SELECT * FROM sessionsetting"), ElementsAre("s1|F|T"));
    EXPECT_THAT(duuSql("SELECT sessionId, category, deleteSeqs FROM duumsginfo"), ElementsAre("d1|0|NULL"));
    EXPECT_THAT(duuSql("SELECT * FROM last_time, duumsgfileoinfo"), ElementsAre("myDuuMsg_version|7|f|/f"));

    // The row taken over is deleted, so a second takeover would bring s1 back; the table must stay
    // empty.
    sessionSql("DELETE FROM message_session");
    openAccount("o'neil");
    EXPECT_THAT(sessionSql("SELECT * FROM message_session"), IsEmpty());
}

TEST_F(Schema, ColumnProbeIsASubstringTestThatMindsCaseOnlyInTheCache)
{
    openAccount("me");
    EXPECT_TRUE(DB::isExistColumn("loginInfo", "deviceno"));

    // Before this call the probe finds DeviceNo as "deviceno". After it the answer comes from the
    // cache, where "Device" is enough as a part of the name but the case has to match.
    DB::loadTableSchema();
    EXPECT_TRUE(DB::isExistColumn("loginInfo", "Device"));
    EXPECT_FALSE(DB::isExistColumn("loginInfo", "deviceno"));
    EXPECT_FALSE(DB::isExistTable("applicationrecommendnew"));
}

TEST_F(Schema, ATableThatAnotherProcessMadeSinceTheListWasReadIsNoFailure)
{
    openAccount("me");
    const QString definition = storedFormat()["basicInfo.db"].filter("CREATE TABLE localfileinfonew(").at(0);
    const struct
    {
        const char* madeMeanwhile; ///< By another process, after this one read the list of tables.
        int errors;
    } cases[] = {{"", 0}, {"VIEW", 1}};
    for (const auto& each : cases) {
        basicInfoSql("DROP TABLE localfileinfonew");
        // Read between the drop and the next statement, the list lacks the table, so
        // createLocalFileInfoNewTable tries to make it although the name is taken by then.
        DB::loadTableSchema();
        basicInfoSql(*each.madeMeanwhile ? "CREATE VIEW localfileinfonew AS SELECT 1" : definition);
        takeErrors();

        DB::createLocalFileInfoNewTable();
        const QStringList errors = takeErrors();
        EXPECT_EQ(errors.size(), each.errors) << each.madeMeanwhile << ": " << errors.join('\n').toStdString();
        EXPECT_EQ(errors.filter("table=localfileinfonew").size(), each.errors);
        if (*each.madeMeanwhile) {
            basicInfoSql("DROP VIEW localfileinfonew");
            basicInfoSql(definition);
        }
        EXPECT_THAT(basicInfoSql("SELECT type FROM sqlite_master WHERE name = 'localfileinfonew'"),
                    ElementsAre("table"));
    }
}
