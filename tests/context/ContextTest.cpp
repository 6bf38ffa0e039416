/*
 * Checks the static CommonFun accessors against the context behind them in three states: no
 * context, a context with nobody signed in, and the fixture's signed-in user. Tests write through
 * CommonFun and read through context(), or the reverse, which shows that both reach the same
 * records. Two tests use a second thread to check that tables and replaced maps survive concurrent
 * use. The rest pin down what an empty, absent or repeated key does, which differs between the
 * maps.
 */
#include "context/UserConfig.h"
#include "records/CServiceNumData.h"
#include "records/FriendData.h"
#include "records/HostRecords.h"
#include "records/MucData.h"
#include "support/ContextFixture.h"

#include <QPointer>

#include <atomic>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

using Context = ContextFixture;

namespace {

// Collects the six presets in a fixed order, so that one comparison also shows that setting one
// leaves the others alone.
QList<qint64> presets()
{
    return {CommonFun::getPresetA(), CommonFun::getPresetB(), CommonFun::getPresetC(),
            CommonFun::getPresetD(), CommonFun::getPresetE(), CommonFun::getPresetF()};
}

// Shared by the tests without a context and with an empty one, since both must give the same
// neutral answers. It writes before it reads, so a setter that kept its value would be caught.
void expectNobodySignedIn()
{
    CommonFun::setUserText1("ignored");
    CommonFun::setUserFlag9(true);

    EXPECT_EQ(CommonFun::getEnvironmentType(), EnvironmentType::PRD);
    EXPECT_EQ(CommonFun::getUserContext(), nullptr);
    EXPECT_EQ(CommonFun::getUserDataPath(), "");
    EXPECT_EQ(CommonFun::toFullJid(CommonFun::getMyJid()), "@");
    EXPECT_EQ(CommonFun::getUserText1(), "");
    EXPECT_FALSE(CommonFun::getUserFlag9());
    EXPECT_THAT(presets(), ElementsAre(100, 32, 8, 16, 5, 50));
}

} // namespace

TEST(NoContext, QueriesAreNeutralAndActionsDoNothing)
{
    // These writes have nowhere to go: the presets checked next must still begin with 100, and the
    // friend map must be empty.
    CommonFun::setPresetA(1);
    CommonFun::putFriend("u1", FriendData("u1"));

    expectNobodySignedIn();
    EXPECT_THAT(CommonFun::getFriendMap3(), IsEmpty());
    EXPECT_THAT(CommonFun::getRoomsByIds({"room1"}), IsEmpty());
    EXPECT_EQ(CommonFun::getColorEntry("key").name, "");
    EXPECT_EQ(CommonFun::getTaggedText("key"), "");
    EXPECT_EQ(CommonFun::getEmojiCodePoint("/:ej1f600:"), 0);
}

TEST(NewContext, HasNobodySignedIn)
{
    const TestContext host;
    expectNobodySignedIn();
}

TEST_F(Context, AccessorsReachTheHostsRecords)
{
    context().getCurrentUser()->userCode = "0042";
    // The two maps are chained: the emoji's text gives the code point 0x1F600, which in turn gives
    // "[grin]". 0x1F601 is in neither map.
    context().setEmojiTextMap({{0x1F600, "[grin]"}});
    context().setEmojiCodeMap({{"/:ej1f600:", 0x1F600}});
    CommonFun::setUserFlag10(true);
    CommonFun::setPresetC(9);

    EXPECT_EQ(CommonFun::getMyUserCode(), "0042");
    EXPECT_TRUE(context().getCurrentUser()->flag10);
    EXPECT_EQ(CommonFun::getUserDataPath(), UserConfig::instance()->picSubDir);
    EXPECT_EQ(CommonFun::getIntKeyName(CommonFun::getEmojiCodePoint("/:ej1f600:")), "[grin]");
    EXPECT_FALSE(CommonFun::hasIntKeyName(0x1F601));
    EXPECT_THAT(presets(), ElementsAre(100, 32, 9, 16, 5, 50));
}

TEST_F(Context, KnownTablesAreForgottenWithTheirOwnFile)
{
    // Message and agent tables are kept apart, and replacing one database forgets only the tables
    // of that one. Names match without regard to case for ASCII letters only, so ä and Ä remain
    // different tables.
    context().addMsgTable("msgrecord_a");
    context().addMsgTable("msgrecord_ä");
    context().addAgentTable("msgrecord_b");
    EXPECT_TRUE(context().containsMsgTable("MsgRecord_A")) << "SQLite finds tables without regard to ASCII case";
    EXPECT_FALSE(context().containsMsgTable("msgrecord_Ä")) << "but tells other letters apart";
    EXPECT_FALSE(context().containsMsgTable("msgrecord_b"));

    context().setMessageDatabase(nullptr);
    EXPECT_FALSE(context().containsMsgTable("msgrecord_a"));
    EXPECT_TRUE(context().containsAgentTable("msgrecord_b"));

    context().setAgentDatabase(nullptr);
    EXPECT_FALSE(context().containsAgentTable("msgrecord_b"));
}

TEST_F(Context, TablesAddedFromTwoThreadsAreAllKnown)
{
    constexpr int kTables = 20000;
    // One thread adds the odd numbers and the other the even ones, so no name is added twice and
    // an insertion lost to the other thread shows up as a missing table.
    const auto addEveryOther = [this](int first) {
        for (int table = first; table < kTables; table += 2)
            context().addMsgTable(QString::number(table));
    };
    std::thread other(addEveryOther, 1);
    addEveryOther(0);
    other.join();

    for (int table = 0; table < kTables; ++table)
        ASSERT_TRUE(context().containsMsgTable(QString::number(table))) << table;
}

TEST_F(Context, OtherThreadsReadTheProfileAndTheEmoticonMapsWholeWhileTheHostReplacesThem)
{
    constexpr int kRounds = 20000;
    const QStringList names{"first", "second"};
    // Both fields derive from one name, so a reader can tell when they come from two different
    // profiles.
    const auto profileOf = [](const QString& name) {
        MyProfileData profile;
        profile.vcardInfo.nickname = name;
        profile.vcardInfo.accountno = name + " number";
        return profile;
    };

    std::atomic<bool> hostIsDone{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        // The empty text is allowed because the reader may run before the host's first round.
        const QStringList nothingOrAName = QStringList{""} + names;
        while (!hostIsDone) {
            const MyProfileData profile = CommonFun::getMyProfile();
            // For "first number" the cut at index 5 leaves "first", which must equal the nickname.
            // In an empty number indexOf gives -1, and left(-1) returns the whole, still empty
            // text.
            const QString number = profile.vcardInfo.accountno;
            const QStringList seen{
                profile.vcardInfo.nickname,           number.left(number.indexOf(" number")),
                CommonFun::getIntKeyName(0x1F600),    QString::number(CommonFun::getEmojiCodePoint("/:ej1f600:")),
                CommonFun::getEmotionName("/:smile"), CommonFun::htmlToText("<b>:)</b>")};
            // 128512 and 128513 are 0x1F600 and 0x1F601, the two values that the host alternates;
            // 0 is the answer before the first map is set. Likewise the smiley stays as it is
            // until there is a map for it.
            if (!nothingOrAName.contains(seen[0]) || seen[1] != seen[0] || !nothingOrAName.contains(seen[2]) ||
                !QStringList{"0", "128512", "128513"}.contains(seen[3]) || !nothingOrAName.contains(seen[4]) ||
                !QStringList{"<b>:)</b>", "<b>[first]</b>", "<b>[second]</b>"}.contains(seen[5]))
                ++torn;
        }
    });
    // Even rounds store "first" and odd rounds "second". The second key of each map changes as
    // well, so successive maps differ in their keys and not only in their values.
    for (int round = 0; round < kRounds; ++round) {
        const QString& name = names[round % 2];
        context().setMyProfile(profileOf(name));
        context().setEmojiTextMap({{0x1F600, name}, {0x1F601 + round % 2, name}});
        context().setEmojiCodeMap({{"/:ej1f600:", 0x1F600 + round % 2}, {name, round}});
        context().setEmoticonMap({{"/:smile", name}, {"/:" + name, name}});
        context().setEmoticonTextMap({{":)", name}, {name, name}});
    }
    // Must come before the join, because the reader loops until it sees this flag.
    hostIsDone = true;
    reader.join();

    EXPECT_EQ(torn, 0);
}

TEST_F(Context, ContactsAreInsertedOnlyByPutAndTheEmptyIdRemovesAll)
{
    CommonFun::putFriend("u1", FriendData("old"));
    CommonFun::putFriend("u2", FriendData("u2"));
    // Updating replaces u1 but adds neither "absent" here nor u1 to the second map below.
    CommonFun::updateFriend("u1", FriendData("new"));
    CommonFun::updateFriend("absent", FriendData("absent"));
    CommonFun::putFriendInMap2("u3", FriendData("u3"));
    CommonFun::updateFriendInMap2("u1", FriendData("u1"));
    CommonFun::removeFriend("u2");
    EXPECT_THAT(CommonFun::getFriendMap3().values(), ElementsAre(FriendData("new")));

    // For friends the empty id means all of them, yet the second map keeps u3.
    CommonFun::removeFriend("");
    EXPECT_THAT(CommonFun::getFriendMap3(), IsEmpty());
    EXPECT_THAT(CommonFun::getFriendMap2().values(), ElementsAre(FriendData("u3")));

    CommonFun::setFriendMap1({{"u1", FriendData("u1")}, {"u2", FriendData("u2")}});
    // An unknown id gets a default record instead of being left out; "absent" sorts before "u2",
    // so that record comes first.
    EXPECT_THAT(CommonFun::getFriendsByIds({"u2", "absent"}).values(), ElementsAre(FriendData(), FriendData("u2")));
}

TEST_F(Context, MergesAndQueriesSkipTheEmptyId)
{
    CommonFun::mergeRooms({{"room1", MucData("old")}, {"room2", MucData("room2")}});
    // Merging replaces room1, keeps room2, which is not mentioned, and drops the entry without an
    // id.
    CommonFun::mergeRooms({{"", MucData("nameless")}, {"room1", MucData("new")}});
    EXPECT_THAT(CommonFun::getRoomMap().values(), ElementsAre(MucData("new"), MucData("room2")));
    // The empty id is skipped and the repeated room9 is answered once, with a default record.
    EXPECT_THAT(CommonFun::getRoomsByIds({"", "room9", "room9"}).values(), ElementsAre(MucData()));

    CommonFun::mergeServiceAccounts({{"", {}}, {"s1", {}}, {"s2", {}}});
    CommonFun::removeServiceAccount("s1");
    // Unlike removeFriend(""), this removes nothing: s2 stays.
    CommonFun::removeServiceAccount("");
    EXPECT_THAT(CommonFun::getServiceAccountMap().keys(), ElementsAre("s2"));
}

TEST_F(Context, GoneRoomLosesTwoFlagsAndAnUnknownOneIsNotAdded)
{
    MucData room("room1");
    room.localFlag1 = true;
    room.maxUsers = 7;
    CommonFun::mergeRooms({{"room1", room}});
    CommonFun::markRoomGone("room1");
    CommonFun::markRoomGone("room2");

    // Read back from the context, since the local copy still has its flag set.
    room = context().getRoom("room1");
    EXPECT_FALSE(room.localFlag1 || room.localFlag5);
    EXPECT_EQ(room.maxUsers, 7);
    EXPECT_EQ(CommonFun::getRoomMap().size(), 1);
}

TEST_F(Context, MissingColourEntryIsNamedByItsKey)
{
    ColorEntry stored;
    stored.name = "stored";
    CommonFun::setColorEntryMap({{"a", stored}});

    // The empty key is skipped, while the unknown "b" gets an entry that bears the key as its
    // name. After the map is cleared, "a" is treated the same way.
    const QMap<QString, ColorEntry> entries = CommonFun::getColorEntriesByKeys({"", "a", "b"});
    EXPECT_THAT(entries.keys(), ElementsAre("a", "b"));
    EXPECT_EQ(entries["a"].name, "stored");
    EXPECT_EQ(entries["b"].name, "b");
    CommonFun::clearColorEntryMap();
    EXPECT_EQ(CommonFun::getColorEntry("a").name, "a");
}

TEST_F(Context, HostsTextsAreTaggedLookedUpAndKeptOnce)
{
    // The leading 1 marks a stored text and 2 a missing one, so an empty text can be told from
    // none.
    CommonFun::putTaggedText("full", "abc");
    CommonFun::putTaggedText("empty", "");
    EXPECT_EQ(CommonFun::getTaggedText("full"), "1abc");
    EXPECT_EQ(CommonFun::getTaggedText("empty"), "1");
    EXPECT_EQ(CommonFun::getTaggedText("absent"), "2");

    // Both z and b list "x", and b wins as the first in key order; a holds only the capital X,
    // which does not match.
    context().setTextListMap2({{"z", {"x"}}, {"b", {"y", "x"}}, {"a", {"X"}}});
    EXPECT_EQ(context().findTextListKey("x"), "b");
    EXPECT_EQ(context().findTextListKey("w"), "");

    // Membership is not counted: one removal undoes two additions.
    CommonFun::setTextSetMember("t", true);
    CommonFun::setTextSetMember("t", true);
    EXPECT_TRUE(CommonFun::containsTextSetMember("t"));
    CommonFun::setTextSetMember("t", false);
    EXPECT_FALSE(CommonFun::containsTextSetMember("t"));

    EXPECT_FALSE(context().getHostText3().isNull());
}

TEST_F(Context, ReservedPoolIsDeletedOnce)
{
    // QPointer becomes null when its object is deleted, so it shows the deletion without touching
    // freed memory. The second release must find nothing left to delete.
    const QPointer<QObject> pool = new QObject;
    context().setReservedPool(pool);
    CommonFun::releaseReservedPool();
    CommonFun::releaseReservedPool();

    EXPECT_TRUE(pool.isNull());
    EXPECT_EQ(CommonFun::getReservedPool(), nullptr);
}
