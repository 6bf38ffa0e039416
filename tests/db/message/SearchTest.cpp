/*
 * Checks the keyword searches of DBMessage by comparing the joined ids of what they return. The
 * tests first save numbered messages, then change single columns with set(), which needs the rows
 * to be there already. Covered are the rules for a match, the merging of chat tables with legacy
 * rows, and the first moment of a period, which searching and deleting share.
 */
#include "MessageFixture.h"

using MessageSearch = MessageFixture;

TEST_F(MessageSearch, AKeywordMatchesTheSenderTheTextOrAnAttachment)
{
    save("bob", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    set("bob1", "true_content = 'about 50% done'");
    set("bob2", "true_content = '500 done, ann''s ABC'");
    set("bob3", "true_content = 'ab!c wow!'");
    set("bob4", "sender = 'Eve'");
    set("bob5", "sender = 'eve'");
    set("bob6", "extension1 = 'plan.pdf', extension2 = '12'");
    set("bob7", "extension1 = 'plan.pdf', extension2 = ''");
    set("bob8", "true_content = '你好世界'");
    set("bob9", "true_content = 'done', sender = 'Eve', readed = 3");

    // A percent sign is literal, so "50%" misses the 500 of bob2, while an underscore stands for
    // one character, so "a_c" finds ABC. The sender must match in case too, and bob9 stays out
    // because readed is 3. An attachment's name counts here if extension2 is filled, which rules
    // out bob7.
    const std::pair<const char*, const char*> cases[] = {
        {"50%", "bob1"},  {"done", "bob1 bob2"}, {"a_c", "bob2"},  {"ann's", "bob2"}, {"ab!c", "bob3"},
        {"wow!", "bob3"}, {"Eve", "bob4"},       {"plan", "bob6"}, {"好世", "bob8"},  {"hello", ""}};
    for (const auto& [keyword, found] : cases)
        EXPECT_EQ(ids(DBMessage::searchMessagesByJid("me", "bob", keyword, 0)), found) << keyword;
    EXPECT_EQ(ids(DBMessage::searchAllMessagesByFlag("", "plan", 0)), "bob6");
    // Unlike the two searches above, this one also takes bob7, whose extension2 is empty.
    EXPECT_EQ(ids(DBMessage::searchAllMessages("plan", 0)), "bob6 bob7");
}

TEST_F(MessageSearch, MatchesOfAllTablesComeInOneTimeOrder)
{
    save("bob", {4, 1, 3});
    save("eve", {2});
    saveLegacy("bob", {3});
    saveLegacy("ann", {5});
    for (const QString id : {"bob1", "bob3", "bob4", "eve2", "old-bob3", "old-ann5"})
        set(id, "true_content = 'word'");
    set("eve2", "message_flag = 'room'");
    set("old-ann5", "message_flag = 'room'");
    set("bob4", "time = datetime('now', 'localtime', '-20 days')");

    // bob4 comes last although its number is below 5: its time, 20 days ago, is later than the
    // fixed times of the others. For the same reason period 2 finds it alone below, and period 1
    // is too short for it.
    EXPECT_EQ(ids(DBMessage::searchAllMessages("word", 0)), "bob1 eve2 bob3 old-bob3 old-ann5 bob4");
    EXPECT_EQ(ids(DBMessage::searchAllMessagesByFlag("room", "word", 0)), "eve2 old-ann5");
    EXPECT_EQ(ids(DBMessage::searchMessagesByJid("me", "ann", "word", 0)), "old-ann5");
    // Bob is named three times, once with a domain, and his rows still come once.
    EXPECT_EQ(ids(DBMessage::searchMessagesByJids("me", {"bob", "eve", "bob", "bob@im.example"}, "word", 0)),
              "bob1 eve2 bob3 old-bob3 bob4");
    EXPECT_EQ(ids(DBMessage::searchAllMessages("word", 1)), "");
    EXPECT_EQ(ids(DBMessage::searchAllMessagesByFlag("", "word", 2)), "bob4");
}

TEST_F(MessageSearch, APeriodBeginsWithTheFirstSecondOfItsFirstDay)
{
    for (const int period : {1, 2, 3}) {
        SCOPED_TRACE(period);
        const QString chat = "ch" + QString::number(period);
        save(chat, {1, 2});
        const QDateTime midnight = QDateTime::fromString(DBMessage::getStartTimeBySelection(period), Qt::ISODateWithMs);
        set(chat + '1', "true_content = 'word', time = '" + midnight.toString("yyyy-MM-dd hh:mm:ss") + "'");
        set(chat + '2', "true_content = 'word', time = '" + midnight.addSecs(-1).toString("yyyy-MM-dd hh:mm:ss") + "'");

        EXPECT_EQ(ids(DBMessage::searchMessagesByJid("me", chat, "word", period)), chat + '1');
        EXPECT_TRUE(DBMessage::delMessageByFriend("me", chat, period));
        // Deleting marks the row at midnight with readed 3 and keeps it in the table; the row one
        // second earlier stays at 0.
        EXPECT_EQ(stored("readed FROM msgrecord_" + chat), "3 0");
    }
}
