/*
 * Checks how CommonFun quotes texts and builds, completes and splits the ids of users, rooms and
 * sessions, mostly through tables of input and expected answer. The fixture's signed-in user is
 * "me" and its domain is im.example, and many answers depend on both. A failing row reports its
 * input.
 */
#include "support/ContextFixture.h"

using ChatIds = ContextFixture;

TEST_F(ChatIds, TextsAreQuotedCompletedAndTakenApart)
{
    // A session id joins two ids in character order: Z sorts before m, so Zed gives Zed_me, but
    // you gives me_you. The peer is the side that is not me; when neither is, as in u1_u2, it is
    // the first.
    const struct
    {
        QString (*function)(const QString&);
        const char* text;
        const char* expected;
    } cases[] = {
        {CommonFun::sqlQuote, "O'Brien'", "'O''Brien'''"},
        {CommonFun::sqlQuote, nullptr, "''"},
        {CommonFun::doubleQuote, "a\"b", "\"a\"b\""},
        {CommonFun::doubleQuote, "", ""},
        {CommonFun::toFullJid, "u1", "u1@im.example"},
        {CommonFun::toFullJid, "room1", "room1@c.im.example"},
        {CommonFun::toFullJid, "officer", "officer@c.im.example"},
        {CommonFun::toFullJid, "Room1", "Room1@im.example"},
        {CommonFun::toFullJid, "room1@x", "room1@x"},
        {CommonFun::getJidUserPart, "a@b@c", "a"},
        {CommonFun::getJidUserPart, "a", "a"},
        {CommonFun::makeSessionIdWithMe, "you", "me_you"},
        {CommonFun::makeSessionIdWithMe, "Zed", "Zed_me"},
        {CommonFun::makeSessionIdForJid, "al@im.example", "al_me"},
        {CommonFun::makeSessionIdForJid, "of7@c.im.example", "of7"},
        {CommonFun::getPeerIdFromSessionId, "me_u2", "u2"},
        {CommonFun::getPeerIdFromSessionId, "al_me", "al"},
        {CommonFun::getPeerIdFromSessionId, "u1_u2", "u1"},
        {CommonFun::getPeerIdFromSessionId, "room_1_2", "room_1_2"},
        {CommonFun::getPeerIdFromSessionId, "me__u2", ""},
        {CommonFun::getPeerIdFromSessionId, "u2", ""},
    };
    for (const auto& [function, text, expected] : cases)
        EXPECT_EQ(function(text), expected) << QString(text);
}

TEST_F(ChatIds, EachPrefixHasItsOwnRuleForCase)
{
    // VRoom9 is a virtual room despite its capitals, whereas kfcnl1 in small letters is no
    // customer service.
    EXPECT_TRUE(CommonFun::isVirtualRoomId("VRoom9"));
    EXPECT_FALSE(CommonFun::isGroupChatId("vroom9"));
    EXPECT_TRUE(CommonFun::isRobotId("ImRobot_1"));
    EXPECT_TRUE(CommonFun::isCustomerServiceJidPrefix("KFCNL1"));
    EXPECT_FALSE(CommonFun::isCustomerServiceJid("kfcnl1"));
    EXPECT_TRUE(CommonFun::isGroupCompanyCode("TQab"));
    EXPECT_FALSE(CommonFun::isGroupCompanyCode("tqa"));
}

TEST_F(ChatIds, CustomerServiceSessionHasTwoSides)
{
    // The service may stand on either side; of two services the first is taken and the second is
    // the customer. room5_KFCNL1 still yields both ids but is no service session. One part or
    // three yield neither id.
    const struct
    {
        const char* session;
        const char* service;
        const char* customer;
        bool isService;
        // False when the customer is me, as in KFCNL9_me.
        bool withOther;
    } cases[] = {
        {"KFCNL9_u1", "KFCNL9", "u1", true, true},
        {"A1_KFCNL9", "KFCNL9", "A1", true, true},
        {"KFCNL9_me", "KFCNL9", "me", true, false},
        {"KFCNL1_KFCNL2", "KFCNL1", "KFCNL2", true, true},
        {"room5_KFCNL1", "KFCNL1", "room5", false, false},
        {"u1_u2", "", "", false, false},
        {"KFCNL9_a_b", "", "", false, false},
        {"KFCNL9", "", "", false, false},
    };
    for (const auto& [session, service, customer, isService, withOther] : cases) {
        SCOPED_TRACE(session);
        EXPECT_EQ(CommonFun::getServiceIdFromSessionId(session), service);
        EXPECT_EQ(CommonFun::getCustomerIdFromSessionId(session), customer);
        EXPECT_EQ(CommonFun::isCustomerServiceSessionId(session), isService);
        EXPECT_EQ(CommonFun::isCustomerServiceSessionWithOther(session), withOther);
    }
}
