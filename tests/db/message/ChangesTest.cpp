/*
 * Marks, edits, recalls and removes stored messages, then compares the rows left in Bob's own
 * table and in the legacy table. Most changes go through the worker. stored() waits for it before
 * selecting, so an expectation sees what was asked above it. Where the answer itself matters, a
 * test calls DBMessage directly. In the expected texts a blank separates rows and a bar separates
 * columns.
 */
#include "MessageFixture.h"
#include "db/Connections.h"
#include "db/DB.h"
#include "support/OtherProcesses.h"

#include <functional>

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

/// Bob's messages 1 to 4 in his table, and in the legacy table two more of his and one of Ann's.
class MessageChanges : public MessageFixture
{
protected:
    // Numbers 2 and 3 exist in both tables and Ann shares number 2 with Bob, so a change that
    // reaches the wrong table or chat shows in the comparison.
    MessageChanges()
    {
        save("bob", {1, 2, 3, 4});
        saveLegacy("bob", {2, 3});
        saveLegacy("ann", {2});
    }

    // stored() puts SELECT before this text and ORDER BY rowid after it, so the values come in the
    // order of saving.
    QString bob(const QString& columns) { return stored(columns + " FROM msgrecord_bob"); }
    QString bob(int number, const QString& columns)
    {
        return stored(columns + " FROM msgrecord_bob WHERE id = 'bob" + QString::number(number) + "'");
    }
    QString legacy(const QString& columns) { return stored(columns + " FROM msgrecord"); }
};

// A burn writes 3 into readed and "burn" into msgStatus, in the chat's own table only: old-bob2
// also has sequence number 2 and keeps its 0.
TEST_F(MessageChanges, BurnsByIdSequenceAndRange)
{
    save("bob", {5, 6});
    worker->burnMessage("me", "bob", "m1");
    worker->burnMessageBySequence("me", "bob", "2");
    worker->burnMessagesBySequence("me", "bob", 4, 5);
    // A range that starts above its end matches no row, so bob3 and bob6 stay as they were.
    worker->burnMessagesBySequence("me", "bob", 6, 3);

    EXPECT_EQ(bob("readed, msgStatus"), "3|burn 3|burn 0| 3|burn 3|burn 0|");
    EXPECT_EQ(legacy("readed"), "0 0 0");
}

// A readed of 3 marks a deletion and outranks the read mark 1. In the range 3 to 4 only number 4
// changes, and number 5 lies outside it.
TEST_F(MessageChanges, ReadMarkDoesNotReviveADeletedMessage)
{
    save("bob", {5});
    set("bob1", "readed = 3");
    set("bob3", "readed = 3");
    worker->updateMessageReadedBySequence("me", "bob", "1");
    worker->updateMessageReadedBySequence("me", "bob", "2");
    worker->updateMessagesReaded("me", "bob", 3, 4);

    EXPECT_EQ(bob("readed"), "3 1 3 1 0");
}

TEST_F(MessageChanges, ARecallKeepsTheTextUntilItIsFinal)
{
    set("bob2", "extension1 = 'link'");
    // The first step swaps the notice into content and keeps the given text in true_content, with
    // type 41. The final step empties true_content and extension1 but leaves the notice.
    worker->recallMessageBySequence("me", "bob", 2, "Bob recalled a message", "oops");
    EXPECT_EQ(bob(2, "content, true_content, message_type, msgStatus"), "Bob recalled a message|oops|41|recall");

    worker->recallMessageBySequenceTrue("me", "bob", 2);
    EXPECT_EQ(bob(2, "content, true_content, extension1"), "Bob recalled a message||");
}

TEST_F(MessageChanges, EachUpdateWritesItsColumnsOfItsRows)
{
    worker->updateMessageStatus("me", "bob", "1", "sending");
    worker->updateMessagesStatus("me", "bob", 2, 3, "seen");
    // The quote and the %1 must arrive as plain text: pasted into a statement, the quote would end
    // the SQL literal, and QString::arg would take %1 for a place marker.
    worker->updateMessageContent("me", "bob", "m2", "it's %1");
    worker->updateMucMessageAtReadCount("me", "bob", 1, 12);
    worker->updateServiceDataJsonString("me", "bob", 2, "{}");
    worker->updateValidateMessageStatus("me", "bob", 3, "passed", "Ann");
    // This change covers the chat's legacy rows too: old-bob2 gets "gone", while old-ann2 with the
    // same sequence number keeps its NULL.
    worker->updateCloudFileMessageStatus("gone", "me", "bob", 2);
    // This is 2^53 + 1, the first whole number a double cannot hold; a detour through floating
    // point would give 9007199254740992.
    worker->updateMessageSequenceByMessageId("me", "bob", "m4", "9007199254740993");

    EXPECT_EQ(bob("msgStatus, content, atlist"), "sending|hello| seen|it's %1|gone seen|hello| |hello|");
    EXPECT_EQ(bob("extension1, extension2, extension3"), "|12| |0|{} passed|0|Ann |0|");
    EXPECT_EQ(bob("sequenceId"), "1 2 3 9007199254740993");
    EXPECT_EQ(legacy("atlist"), "gone NULL NULL");
}

TEST_F(MessageChanges, AStampThatDoesNotParseLeavesTheStoredTime)
{
    // On this day 02:30 falls into the hour that Central European clocks skip, so a conversion
    // through local time could shift it. The stored time must be the stamp without its
    // milliseconds.
    worker->updateMessageSendSuccess("me", "bob", "m1", "71", "2024-03-31 02:30:00.250");
    // Status, sequence number and ztime are written even so; only time keeps the value it was
    // saved with.
    worker->updateMessageSendSuccess("me", "bob", "m2", "72", "soon");

    const QString columns = "msgStatus, sequenceId, time, ztime";
    EXPECT_EQ(bob(1, columns), "receive|71|2024-03-31 02:30:00|2024-03-31 02:30:00.250");
    EXPECT_EQ(bob(2, columns), "receive|72|2024-05-10 10:00:02|soon");
}

TEST_F(MessageChanges, OnlyTypes3And4HaveVideoDetails)
{
    // The type passed in decides, as the stored rows were saved without setting one. Type 1 writes
    // nothing although its own field is filled. Types 3 and 4 share path and state and differ in
    // the field that supplies extension2. The type is also the message number, so bob2 is
    // untouched.
    for (const int type : {1, 3, 4}) {
        DBMessageSave video = message("bob", type);
        video.message_type = type;
        video.type3Extension1 = "path";
        video.type3Extension2 = "three";
        video.type4Extension2 = "four";
        video.type1Extension3 = "state";
        worker->updataVideoMessage(video);
    }
    EXPECT_EQ(bob("extension1, extension2, extension3"), "|0| |0| path|three|state path|four|state");
}

TEST_F(MessageChanges, AFilesStateFollowsItsFlags)
{
    messageSql("UPDATE msgrecord_bob SET extension1 = 'old', extension3 = 'x'");
    // An empty path keeps the stored extension1. The first flag turns extension3 into 4 or, when
    // false, 6; the last flag makes it 0 instead of 4. With the middle flag set, extension3 stays,
    // as the "x" of m4 shows.
    worker->updateFileMsgRecevieStatus("bob", "m1", true, "/a", false, false);
    worker->updateFileMsgRecevieStatus("bob", "m2", false, "", false, false);
    worker->updateFileMsgRecevieStatus("bob", "m3", true, "", false, true);
    worker->updateFileMsgRecevieStatus("bob", "m4", false, "/b", true, false);

    EXPECT_FALSE(DBMessage::updateFileMsgRecevieStatus("bob", "m4", true, "", true, false));
    EXPECT_EQ(bob("extension1, extension3"), "/a|4 old|6 old|0 /b|x");
}

TEST_F(MessageChanges, ARequestsStatusReachesEveryMessageWithItsId)
{
    // bob1 and bob2 share the key "friend", while bob3 and bob4 carry their own ids in extension2
    // and "v" plus the id in videoRotate. The first two calls below look in extension2 and write
    // extension1; the third looks in videoRotate and writes msgStatus.
    messageSql("UPDATE msgrecord_bob SET extension2 = iif(sequenceId < 3, 'friend', id), videoRotate = 'v' || id");
    worker->updateAddFriendMessageStatus("me", "bob", "friend", "yes");
    worker->updateAuthApplyMsgStatus("bob", "bob3", "no");
    worker->updateISrvApplyStatus("bob", "vbob4", "done");

    EXPECT_EQ(bob("extension1, msgStatus"), "yes| yes| no| |done");
}

TEST_F(MessageChanges, AnEmptyKeyChangesNothing)
{
    set("bob1", "messageid = '', sequenceId = '', extension2 = ''");
    // bob1 now has empty keys, so a bare comparison with an empty argument would match it. Keeping
    // all columns reveals a change in any of them.
    const QString before = bob("*");

    EXPECT_FALSE(DBMessage::updateAddFriendMessageStatus("me", "bob", "", "yes"));
    EXPECT_FALSE(DBMessage::updateAuthApplyMsgStatus("bob", "", "yes"));
    EXPECT_FALSE(DBMessage::updateISrvApplyStatus("bob", "", "yes"));
    worker->burnMessage("me", "bob", "");
    worker->burnMessageBySequence("me", "bob", "");
    worker->updateMessageContent("me", "bob", "", "edited");
    EXPECT_EQ(bob("*"), before);
}

TEST_F(MessageChanges, AChatWithoutATableFailsButAMissingRowDoesNot)
{
    // Bob's table exists, so finding no row 99 still counts as success. The calls for Ann answer
    // false, yet two of them change her legacy row: it ends with "gone" and the mark 3.
    EXPECT_TRUE(DBMessage::updateValidateMessageStatus("me", "bob", 99, "passed", "Ann"));
    EXPECT_FALSE(DBMessage::updateValidateMessageStatus("me", "ann", 2, "passed", "Ann"));
    EXPECT_FALSE(DBMessage::updateCloudFileMessageStatus("gone", "me", "ann", 2));
    EXPECT_FALSE(DBMessage::delMessageByFriend("me", "ann", 0));
    DBMessage::updateMessageReadedBySequence("me", "ann", "2");
    DBMessage::updateMessagesReaded("me", "ann", 2, 5);

    EXPECT_EQ(legacy("atlist, readed"), "NULL|0 NULL|0 gone|3");
    // For the two read marks the missing table shows in the log, whereas the calls that answered
    // false added no error line.
    EXPECT_THAT(takeErrors(),
                ElementsAre(Holds("更新消息为已读失败2.strSequence=2"), Holds("更新消息为已读失败22.nEndSequence=5")));
}

TEST_F(MessageChanges, ListedMessagesAreMarkedOrRemovedInTheirChatOnly)
{
    // The list mixes both tables, names a row of Ann's, and ends with a text that would make the
    // condition true for every row if it were pasted between quotes into an IN list.
    const QStringList listed = {"bob1", "bob3", "old-bob2", "old-ann2", "') OR ('1"};
    worker->delMessageByFrdAndId("me", "bob", listed);
    EXPECT_EQ(bob("readed"), "3 0 3 0");
    EXPECT_EQ(legacy("readed"), "3 0 0");

    worker->deleteLocalMessageByDbIds("me", "bob", listed);
    EXPECT_EQ(bob("id"), "bob2 bob4");
    EXPECT_EQ(legacy("id"), "old-bob3 old-ann2");
}

TEST_F(MessageChanges, ARangeOfSequenceNumbersIsRemoved)
{
    // Both ends belong to the range, and legacy rows go too: old-bob2 is removed, but old-ann2 has
    // the same number in another chat.
    worker->deleteLocalMessages("me", "bob", 1, 2);
    EXPECT_EQ(bob("id"), "bob3 bob4");
    EXPECT_EQ(legacy("id"), "old-bob3 old-ann2");
}

TEST_F(MessageChanges, AChatIsClearedBetweenTwoTimesOrWhole)
{
    // Mode 4 without its two times marks nothing, or bob3 and bob4 would not still be 0 below.
    worker->delMessageByFriend("me", "bob", 4);
    worker->delMessageByFriend("me", "bob", 4, "2024-05-10 10:00:01", "2024-05-10 10:00:02");
    EXPECT_EQ(bob("readed"), "3 3 0 0");
    EXPECT_EQ(legacy("readed"), "3 0 0");

    worker->delMessageByFriend("me", "bob", 0);
    EXPECT_EQ(bob("readed"), "3 3 3 3");
    EXPECT_EQ(legacy("readed"), "3 3 0");
}

TEST_F(MessageChanges, AChatIsClearedForAPeriod)
{
    // Ages count from now, so the test holds on any date. bob4 lies in the future and no period
    // reaches it.
    for (const auto& [id, days] : {std::pair{"bob1", "-80"}, {"bob2", "-20"}, {"bob3", "-5"}, {"bob4", "+3"}})
        set(id, QString("time = datetime('now', 'localtime', '%1 days')").arg(days));

    // Marks add up over the rounds: period 1 covers 5 days but not 20, period 2 covers 20 but not
    // 80, and period 3 covers 80.
    for (const auto& [period, marks] : {std::pair{1, "0 0 3 0"}, {2, "0 3 3 0"}, {3, "3 3 3 0"}}) {
        EXPECT_TRUE(DBMessage::delMessageByFriend("me", "bob", period));
        EXPECT_EQ(bob("readed"), marks);
    }
    EXPECT_TRUE(DBMessage::getStartTimeBySelection(1).endsWith(" 00:00:00.000"));
}

TEST_F(MessageChanges, ClearingSeveralChatsReportsATableThatCannotBeChanged)
{
    worker->delMessageByGroup("me", {"ann"});
    EXPECT_EQ(legacy("readed"), "0 0 3");
    // Unlike delMessageByFriend, which answers false for Ann, the group form accepts chats without
    // a table.
    EXPECT_TRUE(DBMessage::delMessageByGroup("me", {"ann", "nobody"}));

    save("eve", {1});
    // RAISE(FAIL) stops the statement but does not roll back the transaction, so Bob's marks can
    // still be stored although Eve's failure makes the answer false.
    messageSql("CREATE TRIGGER refuse BEFORE UPDATE ON msgrecord_eve BEGIN SELECT RAISE(FAIL, 'no'); END");
    EXPECT_FALSE(DBMessage::delMessageByGroup("me", {"eve", "bob"}));
    EXPECT_EQ(bob("readed"), "3 3 3 3");
}

TEST_F(MessageChanges, EachDeletionWaitsForALockOnceAndIsAppliedWholeOrNotAtAll)
{
    setBusyTimeout(100);
    DB::closeAllDB(); // Connections take the busy timeout when they open.
    openAccount("me");
    takeErrors();

    // Each answers whether it was applied; those without an answer say true.
    const std::pair<const char*, std::function<bool()>> deletions[] = {
        {"by ids",
         [] {
             return DBMessage::delMessageByFrdAndId("me", "bob", {"bob1", "old-bob2"}), true;
         }},
        {"removed by ids",
         [] {
             return DBMessage::deleteLocalMessageByDbIds("me", "bob", {"bob2", "old-bob3"}), true;
         }},
        {"removed by sequence", [] { return DBMessage::deleteLocalMessages("me", "bob", 4, 4), true; }},
        {"one chat", [] { return DBMessage::delMessageByFriend("me", "bob", 0); }},
        {"several chats",
         [] {
             return DBMessage::delMessageByGroup("me", {"ann", "nobody"});
         }},
    };
    {
        const WriteLock other(accountFile("localDataNew.db"));
        ASSERT_TRUE(other.isHeld());
        QStringList answers;
        for (const auto& [name, deletion] : deletions) {
            answers.append(deletion() ? "true" : "false");
            // Exactly one line for each deletion shows that it gave up at the first refusal
            // instead of waiting again for a further statement.
            EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds("[DBMessageDeletion.cpp:"), Holds("database is locked"))))
                << name;
        }
        EXPECT_THAT(answers, ElementsAre("true", "true", "true", "false", "false"));
    }
    EXPECT_EQ(bob("id, readed"), "bob1|0 bob2|0 bob3|0 bob4|0");
    EXPECT_EQ(legacy("id, readed"), "old-bob2|0 old-bob3|0 old-ann2|0");

    // The lock ended with the block above, so the same five calls now succeed: bob2, bob4 and
    // old-bob3 are removed and the remaining rows are marked.
    for (const auto& [name, deletion] : deletions)
        EXPECT_TRUE(deletion()) << name;
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_EQ(bob("id, readed"), "bob1|3 bob3|3");
    EXPECT_EQ(legacy("id, readed"), "old-bob2|3 old-ann2|3");
}

TEST_F(MessageChanges, EverySpellingOfAChatReachesWhatItsReadersShow)
{
    save("Bob", {7}); // into Bob's table, which is bob's
    messageSql("UPDATE msgrecord_bob SET true_content = 'hello'");
    messageSql("UPDATE msgrecord SET true_content = 'hello'");
    EXPECT_EQ(ids(DBMessage::selectMessagesByJid("me", "bob", 0, true)), "old-bob2 old-bob3 bob1 bob2 bob3 bob4 Bob7");

    // "Bob" comes first and matches no legacy row, so the table's rows precede the two that "bob"
    // adds. Three spellings of one table still yield each message once.
    EXPECT_EQ(ids(DBMessage::getMessagesByJids({}, "me", {"Bob", "bob", "BOB"})),
              "bob1 bob2 bob3 bob4 Bob7 old-bob2 old-bob3");
    EXPECT_THAT(DBMessage::searchMessagesByJids("me", {"Bob", "bob"}, "hello", 0), testing::SizeIs(7));

    EXPECT_TRUE(DBMessage::delMessageByFriend("me", "bob", 4, stamp(7).chopped(4), stamp(7).chopped(4)));
    EXPECT_EQ(ids(DBMessage::selectMessagesByJid("me", "Bob", 0, true)), "bob1 bob2 bob3 bob4");
    EXPECT_TRUE(DBMessage::delMessageByFriend("me", "BOB", 0));
    // Table names ignore case but legacy rows are matched by exact spelling, so clearing "BOB"
    // marks the table and leaves the legacy rows that "bob" shows.
    EXPECT_EQ(ids(DBMessage::selectMessagesByJid("me", "bob", 0, true)), "old-bob2 old-bob3");
    EXPECT_EQ(stored("unique_jid FROM msgrecord_bob"), "bob bob bob bob Bob") << "each keeps its spelling";
}
