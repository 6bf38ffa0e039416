/*
 * Checks how CommonFun answers questions about server switches and room limits as its state fills
 * up. With no context everything is off; with a fresh one everything is on until
 * setFunctionSwitches delivers an answer, after which only keys present in the map count. Room
 * limits fall through three levels, and the server's level needs a CServerSettings attached to the
 * context first.
 */
#include "context/CServerSettings.h"
#include "records/MucData.h"
#include "support/ContextFixture.h"

using ServerSwitches = ContextFixture;

TEST(NoContext, NoFunctionIsEnabledAndRoomsHaveTheBuiltInLimit)
{
    EXPECT_FALSE(CommonFun::isFunctionEnabled(7));
    EXPECT_EQ(CommonFun::functionSizeLimit(1), "");
    EXPECT_EQ(CommonFun::getRoomMaxUsers("room1"), 1500);
}

TEST_F(ServerSwitches, EverythingIsEnabledUntilTheServerHasAnswered)
{
    EXPECT_TRUE(CommonFun::isFunctionEnabled(54));
    EXPECT_EQ(CommonFun::functionValue(54), "");
    EXPECT_EQ(CommonFun::functionSizeLimit(1), "5");

    // An empty map still counts as an answer, so type 54 turns off, while size limits keep their
    // built-in values.
    CommonFun::setFunctionSwitches({});
    EXPECT_FALSE(CommonFun::isFunctionEnabled(54));
    EXPECT_EQ(CommonFun::functionSizeLimit(3), "20");
}

TEST_F(ServerSwitches, ExactKeyEnablesWhateverItsValue)
{
    CommonFun::setFunctionSwitches({{"VOIP", ""},
                                    {"vnc", "1"},
                                    {"PAN_SIZE", "50"},
                                    {"KORA_VIDEO_MEETING_BIG_JOIN", "0"},
                                    {"IMPORTANT-VOICE-ORDER", "12"}});
    QList<int> enabled;
    // The range includes -1 and 55, which have no key and stay off because this map lacks the
    // empty one.
    for (int type = -1; type <= 55; ++type) {
        if (CommonFun::isFunctionEnabled(type))
            enabled.append(type);
    }
    // Presence decides, not the value: the entries holding "" and "0" enable their types too.
    EXPECT_THAT(enabled, testing::ElementsAre(7, 35, 43));
    EXPECT_EQ(CommonFun::functionValue(43), "12");
    EXPECT_EQ(CommonFun::functionSizeLimit(3), "50");
}

TEST_F(ServerSwitches, TypesWithoutAKeyUseTheEmptyOne)
{
    CommonFun::setFunctionSwitches({{"", "x"}});
    for (const int type : {-1, 1, 3, 55})
        EXPECT_TRUE(CommonFun::isFunctionEnabled(type)) << type;
    EXPECT_EQ(CommonFun::functionSizeLimit(2), "x");
}

TEST_F(ServerSwitches, RoomLimitIsItsOwnThenTheServersThenTheBuiltInOne)
{
    MucData limited("room1");
    limited.maxUsers = 200;
    MucData unlimited("room2");
    // Zero means the room sets no limit, so room2 falls through to 300 below while room1 keeps
    // 200.
    unlimited.maxUsers = 0;
    CommonFun::mergeRooms({{"room1", limited}, {"room2", unlimited}});

    CommonFun::setDefaultRoomMaxUsers(300); // There is nowhere to keep it yet.
    EXPECT_EQ(CommonFun::getRoomMaxUsers("room2"), 1500);
    EXPECT_FALSE(CommonFun::getServerFlag1());

    CServerSettings settings;
    context().setServerSettings(&settings);
    CommonFun::setDefaultRoomMaxUsers(300);
    EXPECT_TRUE(CommonFun::getServerFlag1());
    EXPECT_EQ(CommonFun::getRoomMaxUsers("room1"), 200);
    for (const char* room : {"room2", "unknown", ""})
        EXPECT_EQ(CommonFun::getRoomMaxUsers(room), 300) << room;
}
