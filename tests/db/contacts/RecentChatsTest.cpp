#include "db/contacts/DBLatestFriend.h"
#include "support/BasicInfoFixture.h"

#include <algorithm>
#include <ctime>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Worker = BasicInfoDBOperateThread;

namespace {

/// A record for both tables, whose content is "from" and its id.
DBFriendData chat(const QString& jid, const QString& time, std::initializer_list<bool DBFriendData::*> flags = {},
                  const QString& groupId = {})
{
    DBFriendData data;
    data.jid = jid;
    data.time = time;
    data.lastcontent = "from " + jid;
    data.appkey = "key";
    data.attachGroupId = groupId;
    for (const auto flag : flags)
        data.*flag = true;
    return data;
}

constexpr auto kNotice = &DBFriendData::issystemnotice;
constexpr auto kTop = &DBFriendData::isTop;
constexpr auto kFolded = &DBFriendData::isFold;
constexpr auto kGroupEntry = &DBFriendData::isGroup;

QString describe(const DBFriendData& data)
{
    return joined(data.jid, data.time, data.displayTime, data.lastcontent, data.appkey, data.issystemnotice, data.isTop,
                  data.isFold, data.isGroup, data.attachGroupId);
}

template <typename Records>
QStringList ids(const Records& records)
{
    return each(records, &DBFriendData::jid);
}

void useTimeZone(const char* rule)
{
    qputenv("TZ", rule);
    tzset();
}

class RecentChats : public BasicInfoFixture
{
protected:
    /// Saves chats with these ids, each older than the one before.
    void saveNewestFirst(const QStringList& jids)
    {
        QList<DBFriendData> chats;
        for (const QString& jid : jids)
            chats.prepend(chat(jid, QString::number(9999 - chats.size())));
        DBLatestFriend::batchSaveLatestFriend(chats);
    }

    /// The argument of the result signal that a request leads to.
    template <typename Result, typename... Arguments>
    Result answer(void (Worker::*signal)(const Result&), void (Worker::*request)(const Arguments&...),
                  const Arguments&... arguments)
    {
        Result result;
        QObject receiver;
        QObject::connect(worker, signal, &receiver, [&](const Result& received) { result = received; });
        std::invoke(request, worker, arguments...);
        await();
        return result;
    }

    QMap<QString, FriendData> partners(const QString& text)
    {
        return answer(&Worker::signal_getLatestFriendDataResult, &Worker::searchLatestFriend, text);
    }
};

class OpenSessions : public BasicInfoFixture
{
protected:
    /// Opens the sessions; those with a time get a recent chat.
    void open(const QList<DBFriendData>& sessions)
    {
        worker->batchSaveUnCloseSession(sessions);
        QList<DBFriendData> chats;
        std::copy_if(sessions.begin(), sessions.end(), std::back_inserter(chats),
                     [](const DBFriendData& session) { return !session.time.isEmpty(); });
        worker->batchSaveLatestFriend(chats);
        await();
    }
};

} // namespace

TEST_F(RecentChats, UpdateKeepsTheAppKeyAndThePin)
{
    refuse("latestfriendnew", "NEW.jid = 'bad'");
    stored("INSERT INTO latestfriendnew (jid, appkey, isTop) VALUES ('old', 'first', 1), ('quiet', '', 0)");
    worker->batchSaveLatestFriend({chat("old", "t1", {kNotice}), chat("bad", "t2"), chat("new", "t3", {kTop})});
    worker->updateLatestMsg("quiet", "hello", "t4");
    worker->updateLatestMsg("nobody", "hello", "t5");

    EXPECT_THAT(
        stored("SELECT jid, time, lastcontent, issystemnotice, appkey, isTop, isLocalSession FROM latestfriendnew"),
        ElementsAre("old|t1|from old|1|first|1|1", "quiet|t4|hello|NULL||0|1", "new|t3|from new|0|key|0|1"));
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("]: DBLatestFriend::batchSaveLatestFriend,ERROR:no")));

    EXPECT_EQ(describe(DBLatestFriend::getLatestFriendByJid("old")), "old|t1|t1|from old|first|1|1|0|0|");
    EXPECT_TRUE(DBLatestFriend::getLatestFriendByJid("nobody").displayTime.isNull());
    const MessageData last = DBLatestFriend::getLatestFriendLastMsg("quiet");
    EXPECT_EQ(joined(last.time, last.content), "t4|hello");
    EXPECT_TRUE(DBLatestFriend::getLatestFriendLastMsg("nobody").time.isNull());
}

TEST_F(RecentChats, AreDeletedOneByOneOrAllAtOnce)
{
    saveNewestFirst({"me", "ann", "bob"});
    worker->delLatestFriend("me", "ann");
    await();
    EXPECT_THAT(DBLatestFriend::getLatestFriendJidList(), ElementsAre("me", "bob"));

    worker->delAllLatestFriend("bob");
    EXPECT_THAT(stored("SELECT jid FROM latestfriendnew"), IsEmpty());
}

TEST_F(RecentChats, EachListOfIdsHasItsOwnFilter)
{
    saveNewestFirst({"ann", "", "asystem", "cnotify", "friendlist", "sysmsg", "lnotify", "SYSTEM", "KFCNL1", "xKFCNL",
                     "vroom", "room1", "of2"});
    DBLatestFriend::batchSaveLatestFriend({chat("flagged", "1", {kNotice})});

    EXPECT_THAT(DBLatestFriend::getLatestFriendJids(0),
                ElementsAre("ann", "SYSTEM", "xKFCNL", "vroom", "room1", "of2"));
    EXPECT_THAT(DBLatestFriend::getLatestFriendJids(1), ElementsAre("ann", "SYSTEM", "xKFCNL", "vroom"));
    EXPECT_THAT(DBLatestFriend::getLatestFriendJidsByPage(9, 0, {}), ElementsAre("ann", "", "lnotify", "room1", "of2"));
    EXPECT_THAT(DBLatestFriend::getLatestFriendJidsByPage(2, 1, {"", "it's ?"}), ElementsAre("lnotify", "room1"));

    const auto withC = DBLatestFriend::getLatestFriendLikeC();
    EXPECT_THAT(withC.keys(), ElementsAre("KFCNL1", "cnotify", "xKFCNL"));
    EXPECT_EQ(describe(withC["cnotify"]), "cnotify|9996||from cnotify||0|0|0|0|");
}

TEST_F(RecentChats, FiftyIdsAreCountedAfterFiltering)
{
    QStringList jids{"system"};
    for (int number = 1; number <= 60; ++number)
        jids.append(QString::number(number));
    saveNewestFirst(jids);
    EXPECT_EQ(DBLatestFriend::getLatestFriendJids(0), jids.mid(1, 50));
}

TEST_F(RecentChats, PageCutsTimesToSecondsEvenInASkippedHour)
{
    useTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    DBLatestFriend::batchSaveLatestFriend({chat("newest", "2025-01-01 00:00:00"), chat("whole", "2024-05-06 07:08:09"),
                                           chat("skipped", "2024-03-31 02:30:00.123"), chat("broken", "2023"),
                                           chat("oldest", "2022-01-01 00:00:00")});
    EXPECT_THAT(each(DBLatestFriend::getLatestFriendByPage(3, 1), describe),
                ElementsAre("whole|2024-05-06 07:08:09||from whole|key|0|0|0|0|",
                            "skipped|2024-03-31 02:30:00||from skipped|key|0|0|0|0|",
                            "broken|||from broken|key|0|0|0|0|"));
}

TEST_F(RecentChats, SortKeysCoverThreeMonthsAndCountDown)
{
    useTimeZone("CST-8");
    const auto daysFromLimit = [](int days) {
        return QDate::currentDate().addMonths(-3).addDays(days).toString(Qt::ISODate) + " 12:00:00";
    };
    // 2100 begins 4102444800 seconds after 1970.
    DBLatestFriend::batchSaveLatestFriend({chat("a", "2100-01-01 08:00:00"), chat("b", "2100-01-01 08:00:01.999"),
                                           chat("beyond", "2200-01-01 00:00:00"), chat("broken", "soon"),
                                           chat("", "2100-01-01 08:00:00"), chat("inside", daysFromLimit(4)),
                                           chat("outside", daysFromLimit(-1))});
    EXPECT_THAT(answer(&Worker::signal_getSessionTimeResult, &Worker::getLatestSessionTime).toStdMap(),
                ElementsAre(Pair("a", "192522495"), Pair("b", "192522494"), Pair("beyond", "0"), Pair("broken", "0"),
                            Pair("inside", testing::Ne("0"))));
}

TEST_F(RecentChats, PartnerSearchFindsStrangersOrMatchesInPersonalChats)
{
    stored(
        "INSERT INTO localfriendNew (jid, ismyfriend, isoutsidefriend, nickname, namePY, accountno, firstNameLatterPY) "
        "VALUES ('a', 1, 0, 'zhou', '', '', ''), ('b', 0, 1, '', 'zhang', '', ''), ('c', 0, 0, 'Cy', '', 'ZH1', ''), "
        "('d', 0, 0, '', '', '', 'zh'), ('e', 0, 0, '', '', '', ''), ('room1', 0, 0, 'zh', '', '', ''), "
        "('of1', 0, 0, 'zh', '', '', ''), ('KFCNL1', 0, 0, 'zh', '', '', ''), ('silent', 0, 0, 'zh', '', '', '')");
    saveNewestFirst({"a", "b", "c", "d", "e", "room1", "of1", "KFCNL1", "unknown"});

    EXPECT_THAT(partners("").keys(), ElementsAre("c", "d", "e"));
    EXPECT_THAT(partners("zh").keys(), ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(partners("Cy").value("c").vcardInfo.accountno, "ZH1");
}

TEST_F(RecentChats, NameSearchTakesPercentAndSlashLiterally)
{
    stored("INSERT INTO localfriendNew (jid, nickname) VALUES ('sale', '50% off'), ('big', '500 off'), "
           "('slash', 'a/b 5%'), ('KFCNL1', '50% off')");
    stored(
        "INSERT INTO mucrecord (roomJid, roomName, namePY, headImage) VALUES ('room1', '折扣', 'zhekou off', 'r.png')");
    saveNewestFirst({"slash", "room1", "big", "sale", "KFCNL1", "unknown"});

    const QMap<QString, QStringList> found{{"50%", {"sale"}},
                                           {"50_ off", {"big", "sale"}},
                                           {"a/b", {"slash"}},
                                           {"a/b 5%", {"slash"}},
                                           {"", {"slash", "room1", "big", "sale"}}};
    for (const QString& keyword : found.keys())
        EXPECT_EQ(ids(DBLatestFriend::searchLatestFriendByName(keyword, {})), found[keyword]) << keyword;

    const auto label = [](const DBFriendData& data) { return joined(data.jid, data.displayname, data.icon); };
    EXPECT_THAT(each(DBLatestFriend::searchLatestFriendByName("off", {"sale", "big"}), label),
                ElementsAre("room1|折扣|r.png"));
}

TEST_F(OpenSessions, SecondSaveChangesOnlyTheFlagsAndTheGroup)
{
    const QString select =
        "SELECT Jid, Issystemnotice, Appkey, IsTop, isFold, AttachGroupID, IsGroup, Time FROM unclosesession";
    open({chat("ann", "1", {kNotice})});
    EXPECT_THAT(stored(select), ElementsAre("ann|1|key|0|0||0|"));

    DBFriendData changed = chat("ann", "2", {kTop, kFolded, kGroupEntry}, "g");
    changed.appkey = "other";
    open({changed});
    EXPECT_THAT(stored(select), ElementsAre("ann|1|key|1|1|g|1|"));

    worker->updateSessionTopStatus("ann", false, true);
    worker->UpdateServiceNumSessionIsFold("ann", false);
    worker->updateSessionAttachGroup("ann", QString());
    EXPECT_TRUE(DBLatestFriend::updateServiceNumSessionIsFold("nobody", true));
    EXPECT_THAT(stored(select), ElementsAre("ann|1|key|0|0||1|"));
}

TEST_F(OpenSessions, EachSessionIsInItsOwnList)
{
    open({chat("silent", ""), chat("old", "1"), chat("new", "8"), chat("pinned", "0", {kTop}), chat("muted", "5"),
          chat("mutedSilent", ""), chat("service", "6", {kFolded, kNotice}), chat("foldedPerson", "6", {kFolded}),
          chat("grouped", "7", {}, "g"), chat("KFCNL1", "4", {kFolded, kNotice}, "g"), chat("g", "9", {kGroupEntry}),
          chat("InFoldServerNum", "")});

    QList<QList<DBFriendData>> lists;
    QObject receiver;
    QObject::connect(
        worker, &Worker::signal_getUnCloseSessionDataResult, &receiver,
        [&](const QList<DBFriendData>& main, const QList<DBFriendData>& muted, const QList<DBFriendData>& folded) {
            lists = {main, muted, folded};
        });
    worker->getUnCloseSessionData({"muted", "mutedSilent", "foldedPerson", "InFoldServerNum"});
    await();

    ASSERT_EQ(lists.size(), 3);
    ASSERT_THAT(each(lists[0], describe),
                ElementsAre("pinned|0|0|from pinned|key|0|1|0|0|", "new|8|8|from new|key|0|0|0|0|",
                            "KFCNL1|4|4|from KFCNL1|key|1|0|1|0|", "old|1|1|from old|key|0|0|0|0|",
                            "silent||||key|0|0|0|0|", "g||||key|0|0|0|1|", "InFoldServerNum||||key|0|0|0|0|"));
    EXPECT_EQ(joined(lists[0][2].isCustomerService, lists[0][2].customerServiceJid), "1|KFCNL1");
    EXPECT_FALSE(lists[0][1].isCustomerService);
    EXPECT_THAT(ids(lists[1]), ElementsAre("muted"));
    EXPECT_THAT(ids(lists[2]), ElementsAre("service"));

    EXPECT_THAT(each(DBLatestFriend::getGroupedUnCloseSession({}), describe),
                ElementsAre("grouped|7|7|from grouped|key|0|0|0|0|g"));
    EXPECT_THAT(DBLatestFriend::getGroupedUnCloseSession({"grouped"}), IsEmpty());
    EXPECT_THAT(DBLatestFriend::getUnCloseSessionByJids({}), IsEmpty());
    EXPECT_THAT(DBLatestFriend::getTopSessionJids(), ElementsAre("pinned"));
}

TEST_F(OpenSessions, MainListHasTheNewestThousandAndThenTheGroups)
{
    QList<DBFriendData> sessions{chat("g", "", {kGroupEntry})};
    for (int number = 1001; number <= 2200; ++number)
        sessions.append(chat(QString::number(number), QString::number(number)));
    open(sessions);

    const QStringList list = ids(DBLatestFriend::getUnCloseSessionData({}));
    EXPECT_EQ(list.value(0), "2200");
    EXPECT_THAT(list.mid(999), ElementsAre("1201", "g"));
}

TEST_F(OpenSessions, GroupsAndTheFoldedEntryShowTheirNewestMessage)
{
    open({chat("a", "10", {}, "g"), chat("b", "12", {}, "g"), chat("c", "11", {}, "g"), chat("silent", "", {}, "h"),
          chat("service", "09", {kFolded}), chat("plain", "13")});

    const auto newest = DBLatestFriend::getSessionGroupLatestMsg({});
    EXPECT_THAT(newest.keys(), ElementsAre("InFoldServerNum", "g"));
    EXPECT_THAT(each(newest, describe),
                ElementsAre("service|09|09|from service||0|0|0|0|InFoldServerNum", "b|12|12|from b||0|0|0|0|g"));
    EXPECT_EQ(DBLatestFriend::getSessionGroupLatestMsg({"b"}).value("g").jid, "c");
}

TEST_F(OpenSessions, MessageUpdateSkipsEmptyTextsAndReportsAnyFailure)
{
    open({chat("ann", ""), chat("stuck", "")});
    stored("CREATE TRIGGER stick BEFORE UPDATE ON unclosesession WHEN OLD.Jid = 'stuck' "
           "BEGIN SELECT RAISE(ABORT, 'no'); END");
    DBFriendData whole = chat("ann", "t1");
    whole.displayTime = "shown";
    DBFriendData timeOnly = chat("ann", "t2");
    timeOnly.lastcontent.clear();

    EXPECT_TRUE(DBLatestFriend::batchUpdateUnCloseSessionMsg({whole}, true));
    EXPECT_FALSE(DBLatestFriend::batchUpdateUnCloseSessionMsg({chat("stuck", "t"), timeOnly}, false));
    EXPECT_FALSE(DBLatestFriend::batchUpdateUnCloseSessionMsg({DBFriendData()}, false));
    EXPECT_THAT(stored("SELECT Lastcontent, Time, DisplayTime FROM unclosesession"),
                ElementsAre("from ann|t2|shown", "||"));
}

TEST_F(OpenSessions, OrderGoesOnlyWithAllSessions)
{
    open({chat("ann", ""), chat("bob", "")});
    worker->SaveUnCloseSessionListOrder("me", "ann,bob");
    worker->SaveUnCloseSessionListOrder("me", "bob,ann");
    worker->deleteLocalSession("ann");
    EXPECT_THAT(stored("SELECT Jid FROM unclosesession"), ElementsAre("bob"));
    EXPECT_EQ(DBLatestFriend::getUnCloseSessionListOrder("me"), "bob,ann");

    worker->deleteLocalAllSession();
    EXPECT_THAT(stored("SELECT Jid FROM unclosesession"), IsEmpty());
    EXPECT_TRUE(DBLatestFriend::getUnCloseSessionListOrder("me").isNull());
}
