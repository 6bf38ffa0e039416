// What making a file's tables costs a host: a new account's first opening syncs the disk about once a commit for each
// file, and a file removed while the account is open is made anew without holding the other files up for seconds. A
// child runs under the preloaded shim of support/FailingCalls.h, which counts the syncs (fsync and fdatasync) of the
// files whose path holds the account folder's (its journals, its files and the folder itself), and may make each of
// them slow.
#include "support/AccountFixture.h"
#include "support/FailingCalls.h"
#include "support/StoredFormat.h"

using failing_calls::ChildRun;
using failing_calls::Failure;
using testing::ElementsAre;
using testing::Gt;
using testing::Le;

class OneCommitAFile : public ClosedAccountFixture
{
protected:
    /// Runs a child for the account under the shim, counting the syncs in the account's folder, each the given time
    /// longer.
    ChildRun run(const QString& program, const QStringList& arguments, const QString& account, int syncDelayMs = 0)
    {
        return failing_calls::runUnder(Failure{"sync", 0, false, baseFolder() + '/' + account, syncDelayMs}, program,
                                       arguments, homePath(account + ".log"));
    }

    /// The tables and indexes of a file of the signed-in account, but for the chats', as the stored format writes
    /// them.
    QStringList definitionsIn(const QString& file)
    {
        return queryFile(accountFile(file), "SELECT sql FROM sqlite_master WHERE sql NOT NULL AND tbl_name NOT LIKE "
                                            "'msgrecord\\_%' ESCAPE '\\' ORDER BY name");
    }
};

TEST_F(OneCommitAFile, AFirstOpeningSyncsTheDiskAboutOnceACommitForEachFileAndMakesEveryTable)
{
    const ChildRun first = run(FAIL_A_CALL, {"opening-a-message", "first"}, "first");
    ASSERT_TRUE(first.hasEndedWell) << first.standardError;
    // One commit a file is about 24 syncs; a commit a table, over 360.
    EXPECT_THAT(first.calls(), Le(60));

    signIn("first");
    const QMap<QString, QStringList> format = storedFormat();
    for (const char* file : {"basicInfo.db", "localDataNew.db", "sessionManager.db", "duuInfo.db", "agentDataNew.db"})
        EXPECT_EQ(definitionsIn(file), format[file]) << file;
    EXPECT_THAT(messageSql("SELECT id, sender FROM msgrecord_chat"), ElementsAre("0|first"));

    // Opened again, it finds everything made.
    const ChildRun again = run(FAIL_A_CALL, {"opening", "first"}, "first");
    ASSERT_TRUE(again.hasEndedWell) << again.standardError;
    EXPECT_THAT(again.calls(), Le(2));

    // The count holds the folder's syncs: another new account's files alone sync fewer times.
    const ChildRun filesAlone = failing_calls::runUnder({"sync", 0, false, ".db"}, FAIL_A_CALL,
                                                        {"opening-a-message", "second"}, homePath("second.log"));
    ASSERT_TRUE(filesAlone.hasEndedWell) << filesAlone.standardError;
    EXPECT_THAT(filesAlone.calls(), Gt(0));
    EXPECT_LT(filesAlone.calls(), first.calls());
}

TEST_F(OneCommitAFile, AnOlderAccountGainsItsColumnsInACommitForEachFileAndKeepsEveryRow)
{
    const QStringList files{"basicInfo.db", "localDataNew.db", "sessionManager.db", "duuInfo.db", "agentDataNew.db"};
    const QMap<QString, QStringList> format = storedFormat();
    signIn("older");
    for (const QString& file : files)
        prepareFile(accountFile(file), olderForm(format[file]));

    const ChildRun child = run(FAIL_A_CALL, {"opening", "older"}, "older");
    ASSERT_TRUE(child.hasEndedWell) << child.standardError;
    // A commit for each change of the upgrade was over 90 syncs.
    EXPECT_THAT(child.calls(), Le(30));
    // The tables that start with a row of the signed-in user's, or under a fixed key, gain it beside the row from
    // before, whose key is NULL.
    const QStringList seeded{"basicInfo.db/cloudimgversion", "basicInfo.db/promotionimgversion",
                             "basicInfo.db/dingmsglasttime", "basicInfo.db/myconcernjidlist",
                             "sessionManager.db/last_time"};
    for (const QString& file : files) {
        for (const QString& table :
             queryFile(accountFile(file), "SELECT name FROM sqlite_master WHERE type = 'table'")) {
            EXPECT_THAT(queryFile(accountFile(file), "SELECT count(*) FROM " + table),
                        ElementsAre(seeded.contains(file + '/' + table) ? "2" : "1"))
                << table;
        }
    }
    EXPECT_THAT(basicInfoSql("SELECT name FROM pragma_table_info('localfriendNew') WHERE name IN ('isoutsidefriend', "
                             "'namePY', 'gloryLevel')"),
                testing::SizeIs(3));
    EXPECT_THAT(agentSql("SELECT name FROM pragma_table_info('agentMessage') WHERE name IN ('picSubDir', "
                         "'bIsSecurity')"),
                testing::SizeIs(2));
}

TEST_F(OneCommitAFile, AContactsFileMadeAnewHoldsTheMessageSavesUpForNoLongerThanItsCommit)
{
    // Each sync 10 ms longer, as on a laptop's disk: a commit a table held every save of another file for seconds.
    const ChildRun child = run(REMOVE_A_FILE_WHILE_SAVING, {"remade"}, "remade", /*syncDelayMs*/ 10);
    ASSERT_TRUE(child.hasEndedWell) << child.printed.join('\n') << child.standardError;
    EXPECT_THAT(child.number("overlapping"), Gt(0));
    // ThreadSanitizer makes the statements that make the tables many times slower, and a loaded machine slower still:
    // there the bound, a figure of the library, is not measured, and the rest is checked.
#ifndef __SANITIZE_THREAD__
    EXPECT_THAT(child.number("longest"), Le(500)) << child.printed.join(", ");
#endif

    signIn("remade");
    EXPECT_EQ(definitionsIn("basicInfo.db"), storedFormat()["basicInfo.db"]);
    EXPECT_THAT(basicInfoSql("SELECT jid FROM localfriendNew"), ElementsAre("remade0"));
    EXPECT_THAT(messageSql("SELECT count(*), min(id + 0), max(id + 0) FROM msgrecord_saver"),
                ElementsAre(QString("%1|0|%2").arg(child.number("saves")).arg(child.number("saves") - 1)));
}
