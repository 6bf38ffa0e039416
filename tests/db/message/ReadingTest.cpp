/*
 * Looks messages up by key, time, day and chat, and pins down which answers come from the chat's
 * own table, which from the legacy table and which from both. It also fixes where deleted
 * messages, those with readed 3, are skipped and where they still count. The rows are written
 * first, then a test adjusts single ones with set() and calls the readers of DBMessage directly.
 */
#include "MessageFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// Bob has a table and legacy rows, and message 3 in both; Ann has legacy rows only.
class MessageLookups : public MessageFixture
{
protected:
    // The numbers are saved out of order, so that stored order, as in bob3, bob5, bob4, differs
    // from the order of time and sequence number.
    MessageLookups()
    {
        save("bob", {3, 5, 4});
        saveLegacy("bob", {1, 2, 3});
        saveLegacy("ann", {8, 7});
    }
};

TEST_F(MessageLookups, TheChatsTableAnswersBeforeItsLegacyRows)
{
    set("bob3", "readed = 3, videoRotate = 'v', extension2 = 'e', extension3 = 'new', burnFlag = 'T'");
    set("old-bob3", "videoRotate = 'v', extension2 = 'e', extension3 = 'old', atlist = 'ann'");
    set("old-ann7", "videoRotate = 'w', extension2 = 'f'");

    // bob3 is marked deleted and is still found by its keys. Sequence number 1 exists only in the
    // legacy table, which answers when the chat's table has no match.
    EXPECT_EQ(
        ids(QList{DBMessage::getMessageByMessageId("bob", "m3"), DBMessage::getMessageByVideoRotate("bob", "v"),
                  DBMessage::getMessageByExtension2("me", "bob", "e"), DBMessage::getMessageBySequence("me", "bob", 3),
                  DBMessage::getMessageBySequence("me", "bob", 1)}),
        "bob3 bob3 bob3 bob3 old-bob1");
    EXPECT_EQ(DBMessage::getExtension3BySequence("me", "bob", 3), "new");
    // The own row's atlist was not set, so the answer comes from the legacy row although bob3
    // exists.
    EXPECT_EQ(DBMessage::getAtListBySequence("me", "bob", "3"), "ann");
    EXPECT_EQ(DBMessage::getMessageIdBySequence("me", "bob", "2"), "m2");
    EXPECT_TRUE(DBMessage::isBurnMessageBySequence("me", "bob", "3"));
    EXPECT_FALSE(DBMessage::isBurnMessageBySequence("me", "bob", "4"));

    // Only the two that lack the own id reach into another chat.
    EXPECT_EQ(DBMessage::getMessageByMessageId("bob", "m7").id, "old-ann7");
    EXPECT_EQ(DBMessage::getMessageByVideoRotate("eve", "w").id, "old-ann7");
    EXPECT_EQ(DBMessage::getMessageByExtension2("me", "bob", "f").id, "");
    EXPECT_EQ(DBMessage::getMessageIdBySequence("me", "bob", "7"), "");
}

TEST_F(MessageLookups, TheSenderComesFromTheLegacyTableOnlyForAChatWithoutItsOwn)
{
    messageSql("UPDATE msgrecord SET sender = 'Old', senderJid = 'old@im'");
    set("bob4", "sender = 'Bob', senderJid = 'bob@im'");

    EXPECT_THAT(DBMessage::getSenderBySequence("me", "bob", 4), ElementsAre("Bob", "bob@im"));
    // Number 1 is in Bob's legacy rows, but his having a table rules them out here. Ann has none,
    // so hers are read, and her sender's id loses its domain.
    EXPECT_THAT(DBMessage::getSenderBySequence("me", "bob", 1), IsEmpty());
    EXPECT_THAT(DBMessage::getSenderBySequence("me", "ann", 7), ElementsAre("Old", "old"));
}

TEST_F(MessageLookups, ReadStateAndExistenceKnowOnlyTheChatsTable)
{
    set("bob4", "readed = 1");
    set("bob5", "readed = 3");
    // State 0 means that the table has no such row, as for number 1, which is legacy only. A
    // stored readed of 0, 1 or 3 gives 1, 2 or 3. With the last argument true, a row whose readed
    // is 0 does not count as existing.
    for (const auto& [number, state] : {std::pair{"1", 0}, {"3", 1}, {"4", 2}, {"5", 3}}) {
        EXPECT_EQ(DBMessage::getReadStateBySequence({}, "bob", number), state);
        EXPECT_EQ(DBMessage::isMessageExistByMessageId("bob", QString("m") + number, false), state > 0);
        EXPECT_EQ(DBMessage::isMessageExistByMessageId("bob", QString("m") + number, true), state > 1);
    }

    set("bob3", "messageid = '', sequenceId = ''");
    // bob3 has empty keys at this point, and an empty argument must not find it.
    EXPECT_EQ(DBMessage::getReadStateBySequence({}, "bob", ""), 0);
    EXPECT_FALSE(DBMessage::isMessageExistByMessageId("bob", "", false));
}

TEST_F(MessageLookups, NeighboursInTimeSkipDeletedMessages)
{
    set("bob5", "readed = 3");
    set("bob3", "message_type = 66");
    set("old-bob2", "extension1 = 'link'");

    EXPECT_EQ(DBMessage::getLatestZtime("me", "bob"), stamp(4));
    EXPECT_EQ(DBMessage::getLatestZtime("me", "ann"), stamp(8));
    // For Bob the next time comes from his table alone: old-bob2 at stamp(2) is passed over. Ann
    // has no table, so her legacy rows answer.
    EXPECT_EQ(DBMessage::getNextZtime("me", "bob", stamp(1)), stamp(3));
    EXPECT_EQ(DBMessage::getNextZtime("me", "bob", stamp(4)), "");
    EXPECT_EQ(DBMessage::getNextZtime("me", "ann", stamp(1)), stamp(7));

    // Here legacy rows count as well: the message before 2 is old-bob1. The point itself is
    // excluded, so nothing precedes 1. Kind 1 finds the message of type 66, and kind 2 the one
    // whose extension1 is a link.
    const std::tuple<int, bool, int, bool> cases[] = {{3, true, 0, true},   {4, true, 0, false}, {2, false, 0, true},
                                                      {1, false, 0, false}, {2, true, 1, true},  {3, true, 1, false},
                                                      {1, true, 2, true},   {2, true, 2, false}};
    for (const auto& [point, after, kind, exists] : cases)
        EXPECT_EQ(DBMessage::bExistPreOrNextMessage("me", "bob", stamp(point), after, kind), exists) << point << kind;
}

TEST_F(MessageLookups, DaysAndSequenceNumbersCountDeletedMessages)
{
    set("bob4", "time = '2024-05-03 09:00:00', readed = 3, extension1 = 'link'");
    set("bob5", "time = '2024-06-01 09:00:00'");

    // The 10th appears twice because Bob's table and the legacy table each report it once. The 3rd
    // belongs to a deleted message.
    EXPECT_THAT(DBMessage::getDaysWithMessages("me", "bob", "2024-05", 0),
                ElementsAre("2024-05-03", "2024-05-10", "2024-05-10"));
    EXPECT_THAT(DBMessage::getDaysWithMessages("me", "bob", "2024-05", 2), ElementsAre("2024-05-03"));
    EXPECT_EQ(DBMessage::getFirstMessageOfDay("me", "bob", "2024-05-03").id, "bob4");
    // The earliest time wins across both tables, old-bob1 before bob3; for Ann it is 7, although 8
    // was stored first.
    EXPECT_EQ(DBMessage::getFirstMessageOfDay("me", "bob", "2024-05-10").id, "old-bob1");
    EXPECT_EQ(DBMessage::getFirstMessageOfDay("me", "ann", "2024-05-10").id, "old-ann7");
    // Number 3 is listed for both tables, and deleted number 4 is included.
    EXPECT_THAT(DBMessage::getLocalSequenceIds("me", "bob", 2, 10), ElementsAre("2", "3", "3", "4", "5"));
    EXPECT_THAT(DBMessage::getLocalSequenceIds("me", "ann", 1, 7), ElementsAre("7"));
}

TEST_F(MessageLookups, ListsComeInStoredOrderWithTheLegacyRowsFirst)
{
    set("bob3", "readed = 3");
    set("old-bob2", "readed = 3");

    // With true the offset is ignored and the whole list returned. With false it skips that many
    // visible rows: 1 drops old-bob1, and 3 leaves only bob4.
    EXPECT_EQ(ids(DBMessage::selectMessagesByJid("me", "bob", 1, true)), "old-bob1 old-bob3 bob5 bob4");
    EXPECT_EQ(ids(DBMessage::selectMessagesByJid("me", "bob", 1, false)), "old-bob3 bob5 bob4");
    EXPECT_EQ(ids(DBMessage::selectMessagesByJid("me", "bob", 3, false)), "bob4");
    EXPECT_EQ(ids(DBMessage::selectMessagesByJid("me", "ann", 0, false)), "old-ann8 old-ann7");
    // Chats follow the order asked for, and Eve, who has nothing, adds nothing. getAllMessages
    // instead puts the legacy rows of every chat before the tables.
    EXPECT_EQ(ids(DBMessage::getMessagesByJids({}, "me", {"ann", "eve", "bob"})),
              "old-ann8 old-ann7 old-bob1 old-bob3 bob5 bob4");
    EXPECT_EQ(ids(DBMessage::getAllMessages(0, false)), "old-bob1 old-bob3 old-ann8 old-ann7 bob5 bob4");
}

using ManyChats = MessageFixture;

TEST_F(ManyChats, PagesSearchesAndIdsReachEveryChat)
{
    // More tables than the 500 terms SQLite allows by default in one compound SELECT, so a single
    // union over all of them would fail.
    constexpr int kChats = 600;
    QList<DBMessageSave> batch;
    QList<DBMessageSave> visible;
    for (int chat = 0; chat < kChats; ++chat) {
        for (const int number : {1, 2, 3, 4}) {
            DBMessageSave next = message(QString("c%1_").arg(chat), number);
            next.true_content = number == 1 ? "needle" : "hay";
            next.readed = number == 2 ? 3 : 0;
            batch.append(next);
            if (next.readed == 0)
                visible.append(next);
        }
    }
    save(batch);

    EXPECT_EQ(ids(DBMessage::getAllMessages(7, true)), ids(visible));
    // Of 2400 messages 1800 are visible, and a page holds at most 1000: offset 1000 gives the last
    // 800, 1799 a single one, and 1800 none.
    for (const int offset : {0, 3, 1000, 1799, 1800, 5000})
        EXPECT_EQ(ids(DBMessage::getAllMessages(offset, false)), ids(visible.mid(offset, 1000))) << offset;
    EXPECT_EQ(DBMessage::searchAllMessages("needle", 0).size(), kChats);
    EXPECT_EQ(DBMessage::searchAllMessagesByFlag("", "needle", 0).size(), kChats);
    // The ids reach from the first chat to the last. c198_2 is deleted and still found by its id.
    for (const QString id : {"c0_1", "c198_2", "c199_3", "c398_1", "c399_1", "c599_4"})
        EXPECT_EQ(DBMessage::getMessageById(id).id, id);
}
