/*
 * Drives the session tables through the worker and compares whole rows as text. Saves go to the
 * worker, which runs them apart from the test, so a test waits for it before it reads a table or
 * calls the DB classes directly. The direct calls then show what a reader gets for rows that
 * exist, are missing or were refused.
 */
#include "db/contacts/DBLastTime.h"
#include "db/sessions/DBSession.h"
#include "db/sessions/DBSessionGroup.h"
#include "db/sessions/DBSessionSetting.h"
#include "db/sessions/DBUnreadSession.h"
#include "db/workers/SessionDBOperateThread.h"
#include "support/AccountFixture.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class Sessions : public AccountFixture
{
protected:
    /// The rows of a table once the worker is done.
    QStringList stored(const QString& table)
    {
        // The wait has to come first: a select made earlier could miss saves that the worker still
        // holds.
        awaitWorker(worker);
        return sessionSql("SELECT * FROM " + table + " ORDER BY 1");
    }

    SessionDBOperateThread* const worker = SessionDBOperateThread::instance();
};

TEST_F(Sessions, StateIsStoredInItsColumnsAndReadBack)
{
    // Distinct numbers make two swapped columns show up. A range with equal ends shrinks to one
    // number, so {3, 3} is stored as "3", while {4, 5} and {7, 9} become "4-5,7-9". The text "at"
    // is stored last, though it stands in the middle of the struct, and 5000000000 needs more than
    // 32 bits.
    const SessionData full{"s1", {{1, 2}},      {{3, 3}}, {{4, 5}, {7, 9}}, {{10, 11}}, {{12, 13}}, {{14, 15}}, 16, 17,
                           18,   5'000'000'000, "at",     {{20, 21}},       "notice",   true};
    const QString row = "s1|1-2|3|4-5,7-9|10-11|12-13|14-15|16|17|18|5000000000|20-21|notice|1|at";
    SessionData bare;
    bare.sessionId = "s2";
    worker->batchSaveSession({full, bare}, true);
    EXPECT_THAT(stored("message_session"), ElementsAre(row, "s2|||||||0|0|0|0|||0|"));

    // With the local reads 4-5 and 7-9, 9 ends the last range, while 5 ends only an earlier one.
    EXPECT_TRUE(DBSession::isLastLocalReadEnd("s1", 9));
    EXPECT_FALSE(DBSession::isLastLocalReadEnd("s1", 5));
    EXPECT_EQ(DBSession::getSessionDataList({"s2", "absent"}).size(), 1);
    EXPECT_EQ(DBSession::getSessionData("absent").sessionId, "");

    // Read before s1 is overwritten, so that saving this list again can show that no field is lost
    // on the way out and back.
    const QList<SessionData> read = DBSession::getAllSessionData();
    bare.sessionId = "s1";
    bare.localRead = {{1, 5}};
    worker->batchSaveSession({bare}, false);
    // A save replaces the whole row: columns that the new data leaves empty are emptied, not kept.
    EXPECT_EQ(stored("message_session").first(), "s1|||1-5||||0|0|0|0|||0|");
    EXPECT_FALSE(DBSession::isLastLocalReadEnd("s1", 5));

    worker->batchSaveSession(read, false);
    worker->deleteSession("s2");
    worker->updateLastTime("now");
    EXPECT_THAT(stored("message_session"), ElementsAre(row));
    EXPECT_EQ(DBLastTime::getLastTime(), "now");
}

// Both flags off means "no setting". A save still inserts such a row for a new id, but removes an
// existing one, as with "again"; an update for an unknown id stores nothing, as with "never". An
// update with a flag set does insert, and a later one replaces both flags. An empty id is not
// stored.
TEST_F(Sessions, SettingWithBothFlagsOffIsInsertedOnlyByAFirstSave)
{
    worker->saveSettingData({"first", false, false});
    worker->saveSettingData({"again", true, true});
    worker->saveSettingData({"again", false, false});
    worker->updateSettingData({"never", false, false});
    worker->updateSettingData({"quiet", true, false});
    worker->updateSettingData({"quiet", false, true});
    worker->saveSettingData({"", true, true});
    worker->saveSettingData({"gone", true, false});
    worker->deleteSessionSetting("gone");

    EXPECT_THAT(stored("sessionsetting"), ElementsAre("first|F|F", "quiet|F|T"));
    EXPECT_THAT(DBSessionSetting::getSettingData("quiet"), FieldsAre("quiet", false, true));
    // A missing setting comes back with an empty id. The flags alone cannot tell it from "first",
    // which is stored with both off.
    EXPECT_THAT(DBSessionSetting::getSettingData("gone"), FieldsAre("", false, false));
    EXPECT_THAT(DBSessionSetting::getAllSettingData().keys(), ElementsAre("first", "quiet"));
    EXPECT_THAT(DBSessionSetting::getNotHintSessionList(), ElementsAre("quiet"));
    EXPECT_TRUE(DBSessionSetting::hasSessionSettingData());
}

TEST_F(Sessions, SecondUnreadMarkIsLoggedAloneAndSkippedInAList)
{
    worker->saveUnreadSession("cleared");
    worker->clearUnreadSession();
    worker->saveUnreadSession("a");
    worker->saveUnreadSession("a");
    worker->saveUnreadSessionList({"b", "a", "c"});
    worker->deleteUnreadSession("b");
    awaitWorker(worker);

    EXPECT_THAT(DBUnreadSession::getAllUnreadSession(), testing::UnorderedElementsAre("a", "c"));
    // Only the single save of "a" reports the duplicate. The list passes over it silently and
    // still stores "b" and "c".
    EXPECT_THAT(takeErrors(),
                ElementsAre(AllOf(Holds("[DBUnreadSession.cpp:"), Holds("保存消息区间失败.sessionId=a，数据库错误:"))));
}

TEST_F(Sessions, GroupKeepsItsFirstSaveAndItsWholeIconType)
{
    worker->saveSessionGroup("g1", "first", true, 5'000'000'000);
    worker->saveSessionGroup("g2", "second", false, 1);
    worker->resetSessionGroupName("g2", "new\nname");
    worker->updateSessionGroupTop("g2", true);
    worker->updateSessionGroupIconType("g2", 7);
    // The empty id is dropped, and "b,c" must come back as one session, so a comma in an id may
    // not split it.
    worker->addSessionsToGroup("g1", {"a", "", "b,c"});
    awaitWorker(worker);

    // Saving an existing group reports success but changes nothing, whereas an empty name, an
    // unknown group or an empty id gives false.
    EXPECT_TRUE(DBSessionGroup::saveSessionGroup("g1", "ignored", false, 0));
    EXPECT_FALSE(DBSessionGroup::saveSessionGroup("g3", "", false, 0));
    EXPECT_FALSE(DBSessionGroup::resetSessionGroupName("absent", "name"));
    EXPECT_FALSE(DBSessionGroup::updateSessionGroupTop("", true));
    EXPECT_THAT(stored("sessiongroups"), ElementsAre("g1|first|T|5000000000", "g2|new\nname|T|7"));
    EXPECT_THAT(DBSessionGroup::getAllSessionGroup().values(),
                ElementsAre(FieldsAre("g1", "first", ElementsAre("a", "b,c"), true, 5'000'000'000),
                            FieldsAre("g2", "newname", IsEmpty(), true, 7)));
}

TEST_F(Sessions, SessionIsInOneGroupAtMost)
{
    worker->addSessionsToGroup("g1", {"added again", "moved", "moved out", "removed", "stays"});
    worker->addSessionToGroup("added again", "g2");
    worker->moveSessionById("moved", "g2");
    worker->moveSessionById("moved out", "");
    worker->moveSessionById("in no group", "g2");
    // The session leaves its group although another group is named: the session id decides.
    worker->deleteSessionsFromGroup("not its group", {"removed"});
    EXPECT_THAT(stored("sessionsinsidegroup"), ElementsAre("added again|g2", "moved|g2", "stays|g1"));

    worker->saveSessionGroup("g2", "name", false, 0);
    // Deleting a group takes its members' rows along. The row of "stays" remains, even though g1
    // itself was never saved as a group.
    worker->deleteSessionGroupById("g2");
    EXPECT_THAT(stored("sessionsinsidegroup"), ElementsAre("stays|g1"));
    EXPECT_FALSE(DBSessionGroup::hasSessionGroupData());
    EXPECT_FALSE(DBSessionGroup::deleteSessionsFromGroup("g1", {}));
}
