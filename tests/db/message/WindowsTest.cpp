/*
 * Checks how windows of messages and single briefs are gathered from two places, a friend's own
 * table and the shared legacy table msgrecord. The constructor gives both tables a part of one
 * numbered history, so that a window can cross the border between them. The tests then change
 * rows, pass an unknown table name or drop a table, and compare the ids and the logged errors.
 */
#include "MessageFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// Bob's messages 1 to 3 are legacy rows, and 4 to 7 lie in his table.
class MessageWindows : public MessageFixture
{
protected:
    MessageWindows()
    {
        saveLegacy("bob", {1, 2, 3});
        // Ann's row shares the legacy table and must not slip into Bob's windows.
        saveLegacy("ann", {2});
        save("bob", {4, 5, 6, 7});
    }

    static QString before(qint64 sequence, int count, const QString& ztime = {}, int kind = 0)
    {
        return ids(DBMessage::getLastMessageByJid("msgrecord_bob", "me", "bob", sequence, count, ztime, kind, true));
    }

    static QString earliest(qint64 sequence, int count, const QString& ztime = {})
    {
        return ids(DBMessage::getEarliestMessageByJid("msgrecord_bob", "me", "bob", sequence, count, ztime, 0));
    }
};

TEST_F(MessageWindows, AWindowFillsUpFromTheSecondTable)
{
    EXPECT_EQ(before(6, 2), "bob5 bob6");
    // The sequence is included here: own rows 4 and 5 fill two places and legacy rows 2 and 3 the
    // others. A ztime limit is excluded, so stamp(5) below ends at bob4, and earliest() starts
    // after both its limits.
    EXPECT_EQ(before(5, 4), "old-bob2 old-bob3 bob4 bob5");
    EXPECT_EQ(before(99, 2, stamp(5)), "old-bob3 bob4");
    EXPECT_EQ(earliest(0, 2), "old-bob1 old-bob2");
    EXPECT_EQ(earliest(2, 3), "old-bob3 bob4 bob5");
    EXPECT_EQ(earliest(0, 9, stamp(5)), "bob6 bob7");
    EXPECT_EQ(ids(DBMessage::getLastMessageByJid("msgrecord_bob", "me", "bob", 1, 5, {}, 0, false)),
              "old-bob2 bob4 bob5 bob6 bob7");
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(MessageWindows, DeletedEmptyAndRepeatedMessagesAreLeftOut)
{
    set("bob7", "readed = 3");
    set("bob6", "content = ''");
    set("bob5", "content = '', message_type = 1");
    set("bob4", "messageid = 'm3'");

    // The empty bob6 still takes up a place, so a window of two returns one message. bob5 is empty
    // as well but stays because of its type 1.
    EXPECT_EQ(before(9, 2), "bob5");
    // bob4 and old-bob3 share the messageid m3. Going backwards keeps bob4; going forwards, on the
    // next line, keeps old-bob3.
    EXPECT_EQ(before(9, 4), "old-bob2 bob4 bob5");
    EXPECT_EQ(earliest(2, 9), "old-bob3 bob5");
    EXPECT_EQ(before(9, 9, {}, 1), "bob5");
}

TEST_F(MessageWindows, MessagesWithoutASequenceNumberAlwaysPass)
{
    set("bob6", "sequenceId = NULL, messageid = ''");
    set("bob7", "sequenceId = '', messageid = '', ztime = '" + stamp(6) + "'");

    // Of equal times, the one read later comes first.
    EXPECT_EQ(before(4, 3), "bob4 bob6 bob7");
    // No sequence is above 99, so just bob6 and bob7 pass, and their empty messageids don't make
    // them duplicates. Their times are equal, so the count is checked and not the order.
    EXPECT_EQ(earliest(99, 9).split(' ').size(), 2);
}

TEST_F(MessageWindows, AnUnknownTableNameLeavesTheLegacyRows)
{
    const QString hostile = "msgrecord_bob\" WHERE 1 --";
    EXPECT_EQ(ids(DBMessage::getLastMessageByJid(hostile, "me", "ann", 9, 9, {}, 0, true)), "old-ann2");
    // The errors are checked after each call because the two functions differ: this one skips the
    // unknown table silently, the next logs its name.
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_EQ(ids(DBMessage::getEarliestMessageByJid(hostile, "me", "ann", 0, 9, {}, 0)), "old-ann2");
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("strTableName not exist or number not equle ncount" + hostile)));
}

TEST_F(MessageWindows, AFailedStatementIsLoggedAndTheOtherTableAnswers)
{
    messageSql("DROP TABLE msgrecord");
    EXPECT_EQ(earliest(0, 1), "bob4");
    // Bob's table has one row up to 4, so the second place sends the call to the dropped table,
    // which logs the second error.
    EXPECT_EQ(before(4, 2), "bob4");
    EXPECT_THAT(takeErrors(),
                ElementsAre(Holds("getEarliestMessageByJid-失败.strFriendJid=bob，数据库错误:no such table"),
                            Holds("getLastMessageByJid-失败.strFriendJid=bob，数据库错误:no such table")));
}

TEST_F(MessageWindows, BriefsAreOfTheNewestMessageThatIsNotDeleted)
{
    set("bob7", "readed = 3");
    EXPECT_EQ(DBMessage::getLastMessageBrief("me", "bob").id, "bob6");
    EXPECT_EQ(DBMessage::getLastMessageBrief("me", "ann").id, "old-ann2");
    // The given sequence is excluded here, unlike in the windows above, where 6 includes bob6.
    EXPECT_EQ(DBMessage::getPreviousMessageBySequence("me", "bob", "6").id, "bob5");
    EXPECT_EQ(DBMessage::getPreviousMessageByZtime("me", "bob", stamp(4)).id, "old-bob3");
    EXPECT_EQ(DBMessage::getPreviousMessageByZtime("me", "bob", stamp(1)).extension2, "");

    messageSql("UPDATE msgrecord_bob SET ztime = '', readed = iif(id = 'bob4', 0, 3)");
    // Now bob4 is Bob's one undeleted row in his table and has no ztime, and the lookups part: the
    // newest brief is blank, the one by sequence goes on to the legacy rows, and the one by ztime
    // takes bob4.
    EXPECT_EQ(DBMessage::getLastMessageBrief("me", "bob").id, "");
    EXPECT_EQ(DBMessage::getPreviousMessageBySequence("me", "bob", "6").id, "old-bob3");
    EXPECT_EQ(DBMessage::getPreviousMessageByZtime("me", "bob", stamp(6)).id, "bob4");
}
