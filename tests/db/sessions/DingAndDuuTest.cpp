/*
 * Ding messages live in the basic info database and duu messages in a store of their own, and both
 * go through similar steps to show where the two agree and differ. Requests to the ding worker are
 * queued, so awaitWorker() must come before a check. Duu requests made on the test's own thread
 * take effect at once, while one from another thread waits for this thread's events. The last test
 * needs no store and checks how unread replies are counted.
 */
#include "db/sessions/DBDingLastTime.h"
#include "db/sessions/DBDingMsg.h"
#include "db/sessions/DBDuuMsg.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DuuDBOperateThread.h"
#include "support/AccountFixture.h"

#include <future>
#include <limits>

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

/// The stored form of what fullMessage() shares between both kinds.
const QString kFullRow =
    "m1|boss|Boss|1|text|f,a, b.doc,3|p,c.png,4|v,d.amr,5,6|7|5000000000|t1|u1,0;u2,9|u3,me|1|1700000000000|0|link|o1,o2|1|0|1|t2";

template <typename Message>
Message fullMessage()
{
    Message message;
    message.sessionId = "m1";
    message.createrJid = "boss";
    message.createrNickName = "Boss";
    message.type = Message::kVoiceType;
    message.msgContent = "text";
    // The file name holds a comma and a space that could pass for separators. The stored text is
    // f,a, b.doc,3, so reading it back must take the id from the front and the size from the end.
    message.fileList = {{"f", "a, b.doc", 3}};
    message.picList = {{"p", "c.png", 4}};
    message.audio = {"v", "d.amr", 5, 6};
    message.readSeq = 7;
    message.maxSeq = 5'000'000'000;
    message.time = "t1";
    message.ackUserIdList = {{"u1", ""}, {"u2", "9"}};
    message.unAckUserIdList = QStringList{"u3", "me"};
    message.newReplyTimeValue = 1'700'000'000'000;
    message.pcLink = "link";
    message.operatorIds = QStringList{"o1", "o2"};
    message.isRecv = message.isAtMyFlag = message.replied = true;
    message.updateTime = "t2";
    return message;
}

template <typename Message>
QString ids(const QList<Message>& messages)
{
    QString joined;
    for (const Message& message : messages)
        joined += message.sessionId;
    return joined;
}

} // namespace

class DingAndDuu : public AccountFixture
{
protected:
    /// The same messages in both stores, each named by one letter, from the oldest to the newest.
    void storeSamples()
    {
        // Times rise from a to e while update times fall, so a result shows by which of the two a
        // query sorts. Unread replies, maxSeq less readSeq, are 2, 4, 3, 0 and 0.
        const QString rows =
            "(sessionId, time, updateTime, createrJid, isRecv, isMyAckFlag, replied, category, readSeq, maxSeq, msgContent)"
            " VALUES ('a', '1', '9', 'me', 0, 0, 0, 0, 5, 7, 'a/b'),"
            " ('b', '2', '8', 'me', 0, 0, 0, 1, 5, 9, 'a_b'),"
            " ('c', '3', '7', 'boss', 1, 1, 0, 0, 5, 8, 'axb'),"
            " ('d', '4', '6', 'boss', 1, 0, 1, 0, 5, 5, 'ab'),"
            " ('e', '5', '5', 'stranger', 1, 0, 0, 1, 5, 5, '')";
        basicInfoSql("INSERT INTO dingmsginfo " + rows);
        duuSql("INSERT INTO duumsginfo " + rows);
    }

    BasicInfoDBOperateThread* const dings = BasicInfoDBOperateThread::instance();
    DuuDBOperateThread* const duus = DuuDBOperateThread::instance();
};

TEST_F(DingAndDuu, DingSurvivesBeingReadAndUpdatedAndIsNotSavedTwice)
{
    dings->saveDingMsg(fullMessage<DingMsgData>());
    awaitWorker(dings);
    EXPECT_THAT(basicInfoSql("SELECT * FROM dingmsginfo"), ElementsAre(kFullRow));

    DingMsgData read = DBDingMsg::getDingMsgBySessionId("m1");
    EXPECT_EQ(read.newReplyTime, "1700000000000");
    EXPECT_EQ(read.newReplyTimeValue, 0) << "the number is the writer's; the reader keeps the text";
    // This resets all columns but the id. The save that follows fails on the existing row, so the
    // full row expected below can come from the update alone.
    basicInfoSql("REPLACE INTO dingmsginfo (sessionId) VALUES ('m1')");
    dings->saveDingMsg(read);
    dings->updateDingMsg(read);
    awaitWorker(dings);

    EXPECT_THAT(basicInfoSql("SELECT * FROM dingmsginfo"), ElementsAre(kFullRow));
    EXPECT_THAT(takeErrors(),
                ElementsAre(AllOf(Holds("[DBDingMsg.cpp:"), Holds("saveDingMsg(),ERROR:保存失败.id=m1，数据库错误:"))));
    EXPECT_EQ(DBDingMsg::getDingMsgBySessionId("absent").sessionId, "");
}

TEST_F(DingAndDuu, DuuUpdateWritesEverythingButTheButtonMark)
{
    auto message = fullMessage<DuuMsgData>();
    // When read back, a method without a number is left out and the later ok wins, giving 2; a
    // button needs three parts. The row itself keeps the odd entries as text.
    message.methods = QStringList{"ok:1", "odd", "ok:2"};
    message.buttons = QStringList{"b1:OK:3", "b2:x"};
    message.requestId = "r";
    message.buttonAcked = true;
    message.level = 4;
    message.deleteSeqs = "8";
    duus->saveDuuMsg(message);

    DuuMsgData read = DBDuuMsg::getDuuMsgBySessionId("m1");
    EXPECT_EQ(read.methodMap, (QMap<QString, int>{{"ok", 2}}));
    EXPECT_THAT(read.buttonItems, ElementsAre(FieldsAre("b1", "OK", 3)));
    EXPECT_THAT(read.memberlist, ElementsAre(""));
    EXPECT_EQ(read.newReplyTimeValue, 0);

    // The update ignores this change, so the row below still has 1 between x,y and the level 4.
    read.buttonAcked = false;
    read.memberlist = QStringList{"x", "y"};
    duus->updateDuuMsg(read);
    EXPECT_THAT(duuSql("SELECT * FROM duumsginfo"), ElementsAre(kFullRow + "|ok:1,odd,ok:2|b1:OK:3,b2:x|r|x,y|1|4|8"));
}

TEST_F(DingAndDuu, ReadRecordWrittenBackKeepsItsReplyTime)
{
    dings->saveDingMsg(fullMessage<DingMsgData>());
    awaitWorker(dings);
    duus->saveDuuMsg(fullMessage<DuuMsgData>());
    awaitWorker(duus);

    // A nonzero value wins over the text that was read. With 0 the text is written back, so -9
    // stays, while soon is no number and turns into 0. A null storedTime leaves the row as it
    // stands.
    const struct
    {
        const char* storedTime;
        qint64 value;
        const char* written;
    } cases[] = {{nullptr, 0, "1700000000000"}, {nullptr, 5, "5"}, {"'-9'", 0, "-9"}, {"'soon'", 0, "0"}};
    const QString select = "SELECT newReplyTime, readSeq FROM %1";
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.written);
        if (expected.storedTime) {
            basicInfoSql(QString("UPDATE dingmsginfo SET newReplyTime = ") + expected.storedTime);
            duuSql(QString("UPDATE duumsginfo SET newReplyTime = ") + expected.storedTime);
        }
        DingMsgData ding = DBDingMsg::getDingMsgBySessionId("m1");
        DuuMsgData duu = DBDuuMsg::getDuuMsgBySessionId("m1");
        ASSERT_EQ(ding.newReplyTimeValue + duu.newReplyTimeValue, 0);
        ding.readSeq = duu.readSeq = 8;
        ding.newReplyTimeValue = duu.newReplyTimeValue = expected.value;
        dings->updateDingMsg(ding);
        awaitWorker(dings);
        EXPECT_THAT(basicInfoSql(select.arg("dingmsginfo")), ElementsAre(expected.written + QString("|8")));

        duus->updateDuuMsg(duu);
        awaitWorker(duus);
        EXPECT_THAT(duuSql(select.arg("duumsginfo")), ElementsAre(expected.written + QString("|8")));
        // Without this reset the row would already hold the expected values, and a batch update
        // that did nothing would pass.
        duuSql("UPDATE duumsginfo SET newReplyTime = 1, readSeq = 1");
        DBDuuMsg::batchUpdateDuuMsg({duu});
        EXPECT_THAT(duuSql(select.arg("duumsginfo")), ElementsAre(expected.written + QString("|8")));
    }
}

TEST_F(DingAndDuu, DuuBatchGoesOnAfterAFailedRecord)
{
    QList<DuuMsgData> batch;
    // The second a repeats an existing id and fails, yet b is still saved, and no error is logged.
    for (const char* id : {"a", "a", "b"}) {
        batch.append(DuuMsgData());
        batch.last().sessionId = id;
    }
    DBDuuMsg::batchSaveDuuMsg(batch);
    batch.last().level = 2;
    DBDuuMsg::batchUpdateDuuMsg(batch);

    EXPECT_THAT(duuSql("SELECT sessionId, level FROM duumsginfo"), ElementsAre("a|0", "b|2"));
    EXPECT_TRUE(DBDuuMsg::isExistDuuMsg("b"));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(DingAndDuu, EachRequestChangesItsOwnColumn)
{
    storeSamples();
    dings->updateReplyCountSeq(5'000'000'000, "a");
    dings->updateReadSeq(6, "a");
    // The waiting ids come first and the confirmed ones second. Among the waiting, me@im is the
    // user's own id with a domain, so isMyAckFlag stays 0.
    dings->updateConfirm("me@im,u2", "u1,1", "a");
    dings->updateAtReply(false, "a");
    dings->updateRplyed(true, "a");
    dings->updateCategory(false, "b");
    dings->updateDingMsgLastTime("now");
    awaitWorker(dings);

    // get() waits for the call to return, not for the write. maxSeq therefore stays at 7 until
    // awaitWorker(duus) lets the queued request run.
    std::async(std::launch::async, [this] { duus->updateDuuMsgReplyCountSeq(5'000'000'000, "a"); }).get();
    duus->updateDuuMsgReadSeq(6, "a");
    duus->updateDuuMsgConfirm("me@im,u2", "u1,1", "a");
    duus->updateDuuMsgAtReply(false, "a");
    duus->updateDuuMsgRplyed(true, "a");
    duus->updateDuuMsgCategory(false, "b");
    duus->updateDuuMsgMethod("a", "m:1");
    duus->updateDuuRplyDeleteSeqs("a", "7");
    DBDuuMsg::updateRequestIdAndButtonAcked("a", "r", true);
    EXPECT_EQ(DBDuuMsg::getDuuMsgBySessionId("a").maxSeq, 7)
        << "another thread's request waits for this thread's events";
    awaitWorker(duus);

    const QString select =
        "SELECT maxSeq, readSeq, ackUserIdList, unAckUserIdList, isMyAckFlag, isAtMyFlag, replied, category FROM %1 LIMIT 2";
    const auto changed = ElementsAre("5000000000|6|u1,1|me@im,u2|0|1|1|0", "9|5|NULL|NULL|0|NULL|0|0");
    EXPECT_THAT(basicInfoSql(select.arg("dingmsginfo")), changed);
    EXPECT_THAT(duuSql(select.arg("duumsginfo")), changed);
    EXPECT_THAT(duuSql("SELECT methods, deleteSeqs, requestId, buttonAcked FROM duumsginfo LIMIT 1"),
                ElementsAre("m:1|7|r|1"));
    EXPECT_EQ(DBDingLastTime::getLastTime(), "now");
}

TEST_F(DingAndDuu, MyIdInsideAnotherDoesNotKeepMeUnacknowledged)
{
    storeSamples();
    // Neither meg nor james@me is the id me, though both contain it, so the message counts as
    // confirmed by me. A plain substring search would miss that.
    DBDingMsg::updateConfirm("meg,james@me", "me,1", "d");
    EXPECT_TRUE(DBDingMsg::getDingMsgBySessionId("d").isMyAckFlag);

    QString acknowledged;
    QString waiting;
    EXPECT_TRUE(DBDingMsg::getAckUserIdList(acknowledged, waiting, "d"));
    EXPECT_FALSE(DBDingMsg::getAckUserIdList(acknowledged, waiting, "absent"));
    EXPECT_EQ(acknowledged + ' ' + waiting, "me,1 meg,james@me");
}

TEST_F(DingAndDuu, AttachmentPathIsKeptUntilItIsDeleted)
{
    dings->saveFileInfo("f", "/ding");
    dings->saveFileInfo("gone", "/gone");
    dings->deleteFileInfo("gone");
    duus->saveDuuMsgFileInfo("f", "/duu");
    awaitWorker(dings);

    EXPECT_FALSE(DBDuuMsg::saveDuuMsgFileInfo("f", "/other"));
    EXPECT_THAT((QStringList{DBDingMsg::getFilePath("f"), DBDingMsg::getFilePath("gone"), DBDuuMsg::getFilePath("f")}),
                ElementsAre("/ding", "", "/duu"));
    duus->deleteDuuMsgFileInfo("f");
    EXPECT_EQ(DBDuuMsg::getFilePath("f"), "");
}

TEST_F(DingAndDuu, EachStoreHasItsOwnFilters)
{
    storeSamples();
    duuSql("UPDATE duumsginfo SET deleteSeqs = '6-20' WHERE sessionId = 'a'");

    const struct
    {
        int kind;
        // For kind 0 the time is an upper bound: edc without one, dc before 5. Kind 7 instead
        // returns messages later than its 2. Kind 6 follows falling update times, hence abc for
        // dings. Kind 8 succeeds with an empty list.
        const char *before, *dings, *duus;
    } cases[] = {{0, "", "edc", "edc"},  {0, "5", "dc", "dc"}, {1, "", "ba", "a"},    {2, "4", "c", "c"},
                 {3, "", "", "d"},       {4, "", "eb", "eb"},  {5, "", "dca", "dca"}, {6, "", "abc", "c"},
                 {7, "2", "edc", "edc"}, {8, "", "", ""}};
    for (const auto& expected : cases) {
        QList<DingMsgData> dingList;
        QList<DuuMsgData> duuList;
        EXPECT_TRUE(DBDingMsg::getDingMsgListByType(expected.kind, expected.before, 3, dingList));
        EXPECT_TRUE(DBDuuMsg::getDuuMsgListByType(expected.kind, expected.before, 3, duuList));
        EXPECT_EQ(ids(dingList), expected.dings) << expected.kind;
        EXPECT_EQ(ids(duuList), expected.duus) << expected.kind;
    }

    for (const auto& [kind, exists] : {std::pair{0, true}, {1, true}, {2, false}, {3, false}, {7, true}}) {
        EXPECT_EQ(DBDingMsg::isExistDingMsgByType(kind), exists) << kind;
        EXPECT_EQ(DBDuuMsg::isExistDuuMsgByType(kind), exists) << kind;
    }
    EXPECT_EQ(DBDingMsg::getUnAckDingMsgCount(), 2);
    EXPECT_EQ(DBDuuMsg::getUnAckDuuMsgCount(), 1);
    EXPECT_THAT(DBDuuMsg::getUnAckSessionIdList(), ElementsAre("a", "d"));
    EXPECT_THAT(DBDuuMsg::getUnreadSessionIdList(), ElementsAre("a", "c"));
    // The message c adds 3. For a, 2 unread less the 15 numbers in 6-20 counts as 0 instead of
    // lowering the sum, and b, whose category is 1, is left out.
    EXPECT_EQ(DBDuuMsg::getUnreadReplyCount(), 3) << "too many deletions in one message cancel nothing in another";
}

TEST_F(DingAndDuu, PagesAreAppendedAndAFarPageIsEmpty)
{
    storeSamples();
    QList<DingMsgData> list;
    // With the newest first, page 1 holds d, page 2 holds c and page 3 nothing. Asking in the
    // order 2, 1, 3 gives cd because each call appends to the list.
    for (const int page : {2, 1, 3})
        DBDingMsg::getDingMsgListByCreater(page, 1, "boss", list);
    EXPECT_EQ(ids(list), "cd");

    QList<DuuMsgData> far;
    // The offset is 65536 * 65536 = 4294967296, which wraps to 0 in 32 bits and would then return
    // the first page.
    DBDuuMsg::getDuuMsgListByCreater(65'537, 65'536, "boss", far);
    EXPECT_EQ(ids(far), "");
}

TEST_F(DingAndDuu, DingSearchIsLiteralAndDuuSearchKeepsWildcards)
{
    storeSamples();
    // The nickname of boss now equals the first keyword, so the ding search also counts the two
    // messages boss wrote.
    basicInfoSql("INSERT INTO localfriendNew (jid, nickname) VALUES ('boss', 'a/b')");

    QList<DingMsgData> dingList;
    QList<DingCreaterCountData> dingCounts;
    for (const char* keyword : {"a/b", "a_b", "stranger"})
        DBDingMsg::searchDingMsg(1, 20, keyword, dingList, dingCounts);
    EXPECT_EQ(ids(dingList), "ab");
    EXPECT_THAT(dingCounts, ElementsAre(FieldsAre(2, "boss")));

    QList<DuuMsgData> duuList;
    QList<CreaterCountData> duuCounts;
    // Here the underscore stands for one character, so a_b finds axb, a_b and a/b but not ab. The
    // word stranger matches the creator's id, which adds e.
    for (const char* keyword : {"a_b", "stranger"})
        DBDuuMsg::searchDuuMsg(1, 20, keyword, duuList, duuCounts);
    EXPECT_EQ(ids(duuList), "cbae");
    EXPECT_THAT(duuCounts, ElementsAre(FieldsAre(1, "stranger")));
}

TEST(UnreadReplies, DeletedNumbersAboveTheReadOneAreTakenAway)
{
    // The numbers 6 to 10 are unread, five in all. The range 3-7 takes away 6 and 7 and leaves 3,
    // while 5 and 2-4 are already read and take nothing. Text such as 1-2-3 is ignored. Numbers
    // past 10 count too: 7,9-12 takes away five, and 6-99 still stops at 0.
    const std::pair<const char*, int> cases[] = {{"", 5},    {"7", 4},      {"5", 5},    {"3-7", 3},
                                                 {"5-6", 4}, {"6-8", 2},    {"2-4", 5},  {"1-2-3", 5},
                                                 {",", 5},   {"7,9-12", 0}, {"6-99", 0}, {"9-7", 6}};
    for (const auto& [deleted, unread] : cases)
        EXPECT_EQ(DBDuuMsg::calcUnreadReplyCount(5, 10, deleted), unread) << deleted;

    using Limits = std::numeric_limits<qint64>;
    EXPECT_EQ(DBDuuMsg::calcUnreadReplyCount(5'000'000'000, 5'000'000'003, "5000000002"), 2);
    // This difference does not fit in a signed 64-bit number, so the result has to be capped at
    // the largest int without computing it plainly.
    EXPECT_EQ(DBDuuMsg::calcUnreadReplyCount(Limits::min(), Limits::max(), ""), std::numeric_limits<int>::max());
    EXPECT_EQ(DBDuuMsg::calcUnreadReplyCount(5, 5, "9-7"), 0);
}
