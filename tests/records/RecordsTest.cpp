/*
 * Fixes the rules of the records that their fields do not show: what a copy changes, which fields
 * count for equality, which of several names is shown, and which value wins when two compete. Each
 * test builds its records by hand and shares nothing with the others.
 */
#include "records/CSessionGroupData.h"
#include "records/Constants.h"
#include "records/FavoriteData.h"
#include "records/FriendData.h"
#include "records/HostRecords.h"
#include "records/MessageData.h"
#include "records/MucData.h"
#include "records/MucMemberData.h"
#include "support/Testing.h"

TEST(Constants, DisplayNamesAreTheirKeysWithoutATranslator)
{
    EXPECT_EQ(GROUP_NAME_NEW_FRIEND, "groupNameNewFriend");
}

TEST(Contact, OnlyCopyConstructionCleansTheSignature)
{
    FriendData contact("u1");
    // The text holds a backslash with an n, then a real line feed, then a backslash with an N. The
    // copy constructor removes the first pair alone.
    contact.vcardInfo.signature = "a\\nb\n\\N";

    // Declared first and assigned afterwards, because an initializer would call the copy
    // constructor instead.
    FriendData assigned;
    assigned = contact;
    EXPECT_EQ(assigned.vcardInfo.signature, "a\\nb\n\\N");
    EXPECT_EQ(FriendData(contact).vcardInfo.signature, "ab\n\\N");
}

TEST(Contact, CopyKeepsNullAndEmptySignaturesApart)
{
    VcardInfo card;
    EXPECT_TRUE(VcardInfo(card).signature.isNull());
    card.signature = "";
    EXPECT_FALSE(VcardInfo(card).signature.isNull());
}

TEST(Contact, OneMadeFromAProfileIsAFriend)
{
    MyProfileData profile;
    profile.jid = "me";
    const FriendData contact(profile);
    EXPECT_TRUE(contact.ismyfriend);
    EXPECT_TRUE(contact == FriendData("me"));
}

TEST(Contact, MergedTextDropsWordsThatItAlreadyHolds)
{
    // A word is dropped when the text so far contains it anywhere, even inside another word: "ab
    // b" becomes "ab". Extra spaces leave no empty words.
    const std::pair<const char*, const char*> cases[] = {{"a b a  c", "a b c"}, {"ab b", "ab"}, {" x", "x"}, {"", ""}};
    VcardInfo card;
    for (const auto& [text, merged] : cases) {
        card.setMergedText(text);
        EXPECT_EQ(card.mergedText, merged);
    }
}

TEST(Room, SameContentIgnoresIdsAndLetsTheOwnerStandInForTheManager)
{
    MucData a("room1");
    a.ownerJid = "boss";
    MucData b = a;
    b.roomJid = "room2";
    b.version = "7";
    // Room a has no manager, so its owner "boss" is compared with the manager of b. The differing
    // room ids and versions play no part.
    b.managerJid = "boss";
    EXPECT_TRUE(MucData::sameContent(a, b));

    b.managerJid = "deputy";
    EXPECT_FALSE(MucData::sameContent(a, b));
}

TEST(RoomMember, ShowsTheMostPersonalNameAndSortsByTheFirstWithPinyin)
{
    MucMemberData member("u1");
    EXPECT_EQ(member.showName(true), "u1");
    member.accountno = "1001";
    member.namePY = "zhangsan";
    // The pinyin of the nickname does not count while the nickname itself is empty, so the account
    // number is used.
    EXPECT_EQ(member.showNamePinyin(true), "1001");

    member.nickname = "张三";
    member.mucsignature = "小张";
    member.mucsignaturePY = "xiaozhang";
    EXPECT_EQ(member.showName(true), "小张");
    EXPECT_EQ(member.showName(false), "张三");

    member.mysetname = "老张";
    EXPECT_EQ(member.showName(true), "老张");
    // The name shown is now mysetname, but it has no pinyin yet, so sorting goes on to that of the
    // room signature. Once extension2 is filled, it comes first.
    EXPECT_EQ(member.showNamePinyin(true), "xiaozhang");
    EXPECT_EQ(member.showNamePinyin(false), "zhangsan");
    member.extension2 = "laozhang";
    EXPECT_EQ(member.showNamePinyin(true), "laozhang");
}

TEST(SessionGroup, NameLosesLineFeedsAndFallsBackToTheDefault)
{
    CSessionGroupData group;
    group.setName("Team\r\n");
    EXPECT_EQ(group.sessionGroupName, "Team\r");

    // Set directly, past the cleaning in setName, so that getName has to clean it. It stores the
    // cleaned, empty name and returns the default without storing that.
    group.sessionGroupName = "\n\n";
    EXPECT_EQ(group.getName(), "会话分组");
    EXPECT_EQ(group.sessionGroupName, "");
}

TEST(SessionGroup, EqualityIgnoresTheOrderOfSessions)
{
    const auto group = [](const QStringList& sessions) { return CSessionGroupData{"g", "name", sessions, false, 0}; };
    // The lists hold a and b in different numbers and are still equal; a session that one list
    // lacks makes them differ.
    EXPECT_TRUE(group({"a", "a", "b"}) == group({"b", "a", "b"}));
    EXPECT_TRUE(group({"a", "b"}) != group({"a", "c"}));
    EXPECT_TRUE(group({"a", "b"}) != group({"a"}));
}

TEST(Message, ServiceContentNeedsATitleAndTheRightKinds)
{
    MessageData message;
    EXPECT_FALSE(message.hasServiceContent());
    message.servicePart.t = "title";
    EXPECT_TRUE(message.hasServiceContent());
    // This kind rules the content out although the title is still set.
    message.kindB = 39;
    EXPECT_FALSE(message.hasServiceContent());
}

TEST(OrderedTree, ChildrenStaySortedAndOneOrderHoldsOneChild)
{
    OrderedTreeNode root;
    // Order 2 comes twice, and the later child takes the place of the earlier, whose text would
    // otherwise show up in the joined string.
    for (const auto& [order, text] : {std::pair{3, "c"}, {1, "a"}, {2, "replaced"}, {2, "b"}}) {
        OrderedTreeNode child;
        child.order = order;
        child.text1 = text;
        root.addChild(child);
    }

    QString texts;
    for (const OrderedTreeNode& child : root.children)
        texts += child.text1;
    EXPECT_EQ(texts, "abc");
}

TEST(Presence, SecondShowValueCountsOnlyWithoutAFirst)
{
    // A first value other than 0 decides even when it is unknown: 3 gives 0 and not the second
    // value. An unknown second value, 5, gives 0 too.
    for (const auto& [first, second, shown] : {std::tuple{0, 2, 2}, {1, 2, 1}, {3, 2, 0}, {0, 5, 0}})
        EXPECT_EQ((PresenceData{first, second}.effectiveShowType()), shown) << first << ' ' << second;
}

TEST(Favorite, CopiesOwnTheContentOfTheirKindAlone)
{
    FavoriteData item;
    item.favoriteType = FavoriteData::kWebMessage;
    item.setWebContent({});
    item.webContent()->t = "title";
    // The argument is the item's own content, so the setter must not destroy the old content
    // before it has copied it.
    item.setWebContent(*item.webContent());
    // Does not belong to the item's kind, so neither copy may carry it.
    item.setServiceContent({});

    FavoriteData constructed(item);
    FavoriteData assigned;
    // Gives the target content of another kind, which the assignment has to remove.
    assigned.setChatContent({});
    assigned = item;
    // Changed after copying: a copy that shared the content would now show "changed".
    item.webContent()->t = "changed";

    for (const FavoriteData* copy : {&constructed, &assigned}) {
        ASSERT_TRUE(copy->webContent());
        EXPECT_EQ(copy->webContent()->t, "title");
        EXPECT_FALSE(copy->serviceContent());
        EXPECT_FALSE(copy->chatContent());
    }
}
