/*
 * Checks how a service account takes in its description, menu and channel from JSON, and what a
 * later, partial description leaves untouched. described applies a text to its own copy of an
 * account, so the account passed in stays available for comparison. A menu reaches the record
 * either inside a description or as stored text through parseMenuJson, and both paths have to
 * yield the same nodes. The last test reads a flat menu into a map instead.
 */
#include "Reading.h"
#include "records/CServiceNumData.h"
#include "support/ContextFixture.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

using ServiceAccount = ContextFixture;

// Only "act", "sub" and "inner" survive parsing: the nameless nodes and the number 5 are dropped.
// A leaf loses its children, a branch loses its type and value, and a child that is no array
// counts as no children.
constexpr char kMenu[] =
    R"([{"name":"act","leaf":true,"type":2,"value":"v","pcLink":"p","moLink":"m","child":[{"name":"x"}]},
                             {"leaf":true}, 5,
                             {"name":"sub","type":2,"value":"v","child":[{"name":""},{"name":"inner","child":"none"}]}])";

CServiceNumData described(const QString& text, CServiceNumData account = {})
{
    account.fromServiceJson(parsed(text));
    return account;
}

} // namespace

TEST_F(ServiceAccount, IsReadFromItsDescription)
{
    const CServiceNumData a = described(R"({"iServiceCode":1024,"name":"服务","description":"d","icon":"i.png",
        "subType":2,"isSub":1,"isInteractive":true,"subject":"s","contactWay":"w","companyCode":"c","fold":true,
        "status":3,"version":7,"openWatermark":true})");
    // Numeric codes and versions are kept as text, and namePY is derived from the name.
    EXPECT_EQ(std::tie(a.serviceCode, a.name, a.namePY, a.icon, a.version),
              std::tuple("1024", "服务", "fuwu", "i.png", "7"));
    EXPECT_EQ(a.iconPath, CommonFun::getAvatarPath("i.png"));
    EXPECT_EQ(a.description + a.subject + a.contactWay + a.companyCode, "dswc");
    EXPECT_EQ(std::tie(a.subType, a.status), std::tuple(2, 3));
    EXPECT_TRUE(a.isSub && a.isInteractive && a.fold && a.openWatermark);

    // Values of the wrong type read as absent instead of throwing: subType "2" gives 0, and an
    // icon that is an object gives the default picture.
    const CServiceNumData malformed = described(R"({"name":[],"subType":"2","icon":{},"menuList":{"a":1}})");
    EXPECT_EQ(std::tie(malformed.name, malformed.subType, malformed.version), std::tuple("", 0, ""));
    EXPECT_EQ(malformed.iconPath, "Resources/images/FriendDetail/ic_portrait_server_90.png");
}

TEST_F(ServiceAccount, ItsMenuDropsNamelessNodes)
{
    CServiceNumData account;
    account.parseMenuJson(kMenu);
    // Text that does not parse must leave both the stored text and the nodes of the previous call.
    account.parseMenuJson("[broken");

    EXPECT_EQ(account.menuJson, kMenu);
    EXPECT_THAT(account.menus,
                ElementsAre(FieldsAre("act", true, 2, "v", "p", "m", IsEmpty()),
                            FieldsAre("sub", false, 0, "", "", "",
                                      ElementsAre(FieldsAre("inner", false, 0, "", "", "", IsEmpty())))));
}

TEST_F(ServiceAccount, TheStoredMenuIsRewrittenOnlyWhenANodeIsAdded)
{
    // A menu from a description is stored re-indented, whereas parseMenuJson keeps its text
    // exactly as given.
    const CServiceNumData account = described(QString(R"({"menuList":%1})").arg(kMenu));
    EXPECT_EQ(account.menuJson, json::indented(parsed(kMenu)));

    // None of these updates yields a named node, so the stored text stays. Each one starts from a
    // fresh copy of the account.
    for (const char* update : {"{}", R"({"menuList":[]})", R"({"menuList":[{"leaf":true}]})"})
        EXPECT_EQ(described(update, account).menuJson, account.menuJson) << update;
}

TEST_F(ServiceAccount, ACommentInTheMenuLeavesTheStoredMenuAsItWasRead)
{
    // Before a member, an element, a nested object with its closing bracket, and a closing bracket alone.
    for (const char* menu :
         {R"([{"leaf":true@,"name":"Pay","value":"https://shown.example"}])",
          R"([{"leaf":true,"name":"Help"}@,{"leaf":true,"name":"Pay","value":"https://shown.example"}])",
          R"([{"leaf":true,"name":"Pay","value":"https://shown.example"@,"x":{"value":"https://opened.example"@}}])",
          R"([{"leaf":true,"name":"Pay","value":"https://shown.example"@}])"}) {
        SCOPED_TRACE(menu);
        // A line comment runs to the end of its line. If one were stored without its line break,
        // it would swallow the member or bracket behind it, so the stored text has to equal that
        // of the same menu without comments.
        const CServiceNumData account = described(R"({"menuList":)" + commented(menu) + "}");
        EXPECT_EQ(account.menuJson, described(R"({"menuList":)" + uncommented(menu) + "}").menuJson);

        CServiceNumData stored;
        stored.parseMenuJson(account.menuJson);
        EXPECT_EQ(each(stored.menus, &ServiceMenuNode::value), each(account.menus, &ServiceMenuNode::value));
    }
}

TEST_F(ServiceAccount, AChannelIsReplacedWholeOrNotAtAll)
{
    const CServiceNumData account = described(R"({"channel":{"id":"c1","name":"客服","photoName":"p","welcome":"w",
        "status":0,"version":4294967296,"agentCloseSession":true,"agentForm":true,"robotNickName":"r","robotIcon":"i",
        "workgroupList":[{"id":"g1","name":"G","welcome":"hi"},"odd"]}})");
    // The version is 2 to the power of 32 and needs a 64-bit field. The workgroup "odd" is no
    // object, yet it still gives an entry that carries the channel's id.
    EXPECT_THAT(account.channel,
                FieldsAre("c1", "客服", "p", "w",
                          ElementsAre(FieldsAre("g1", "c1", "G", "hi", -2), FieldsAre("", "c1", "", "", -2)), 1, true,
                          4294967296, false, true, false, "kefu", "r", "i"));

    // A missing channel, or one that is no object, keeps the old channel.
    EXPECT_EQ(described("{}", account).channel.channelId, "c1");
    EXPECT_EQ(described(R"({"channel":"c2"})", account).channel.channelId, "c1");
    // Any object replaces the channel completely: id, workgroups and version fall back to their
    // defaults instead of being merged.
    EXPECT_THAT(described(R"({"channel":{"agentOpenSession":true,"enableRobot":true}})", account).channel,
                FieldsAre("", "", "", "", IsEmpty(), 1, false, 0, true, false, true, "", "", ""));
}

TEST_F(ServiceAccount, AFlatMenuKeepsTheLastEntryOfAnId)
{
    QMap<QString, ServiceMenuEntry> entries;
    parseServiceMenuEntries(parsed(R"([{"menuId":"a","isLeaf":"1"},{"menuId":"b","isLeaf":true},
        {"menuId":"a","menuResourceName":"n","parentId":"p","functionId":"f","menuResourceUrl":"u","isLeaf":1}])"),
                            entries);
    // An object in place of the array adds nothing and does not clear the entries either.
    parseServiceMenuEntries(parsed(R"({"menuId":"c"})"), entries);

    // The number before the ignored field is the position in the array: the second "a", at 2, has
    // replaced the one at 0. Its isLeaf of 1 does not count as true.
    EXPECT_THAT(entries.values(), ElementsAre(FieldsAre("a", "n", "p", "f", "u", false, 2, testing::_),
                                              FieldsAre("b", "", "", "", "", true, 1, testing::_)));
}
