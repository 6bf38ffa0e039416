/*
 * Checks how application nodes are built from two JSON shapes: lists, read by listFromJson, and
 * group trees, read by three related readers. The helpers list and tree first store the known
 * applications in the node, because the reader consults them to decide on marks for new versions
 * and, in some kinds, to reuse a known node. The kind passed along selects which fields are filled
 * and whether a mark rises to the parents. Later tests cover walking the finished tree and its
 * sort keys.
 */
#include "Reading.h"
#include "records/CApplicationDataNew.h"
#include "support/ContextFixture.h"

using testing::ElementsAre;

namespace {

using Node = CApplicationDataNew;
using ApplicationList = ContextFixture;
using GroupTree = ContextFixture;

Node app(const QString& code, const QString& version = {}, bool marked = false)
{
    Node node;
    node.appCode = code;
    node.version = version;
    node.showRemind = marked;
    return node;
}

Node knowing(const QList<Node>& known)
{
    Node node;
    for (const Node& each : known)
        node.knownApps.insert(each.appCode, each);
    return node;
}

// The leading 1 is the level at which the top node is read; its children count on from there.
Node list(int kind, const QString& text, const QList<Node>& known = {})
{
    Node node = knowing(known);
    node.listFromJson(1, {}, parsed(text), kind);
    return node;
}

Node tree(int kind, const QString& text, const QList<Node>& known = {})
{
    Node node = knowing(known);
    node.fromGroupJson({}, parsed(text), kind);
    return node;
}

/// The text as fromGroupJson, fromLevelGroupJson at level 4 and fromGroupJsonWithoutCount read it.
QList<Node> byEachReader(const QString& text)
{
    // The position in the result identifies the reader, and the expectations below list their
    // values in this order.
    QList<Node> nodes{tree(1, text), {}, {}};
    nodes[1].fromLevelGroupJson(4, {}, parsed(text), 1);
    nodes[2].fromGroupJsonWithoutCount({}, parsed(text), 1);
    return nodes;
}

constexpr char kApplication[] = R"({"appCode":"a","name":"A","pcUrl":"u","icon":"a.png","defaultNavigator":true,
    "description":"d","version":"2.1","remind":true,"isAdded":true,"recommend":true})";

} // namespace

TEST_F(ApplicationList, APlainApplicationHasOnlyItsBasics)
{
    const Node a = list(0, kApplication);
    EXPECT_EQ(std::tie(a.appCode, a.name, a.pcUrl, a.defaultNavigator, a.level), std::tuple("a", "A", "u", true, -1));
    // Kind 0 skips these fields although the text provides description and version.
    EXPECT_EQ(a.description + a.parentCode + a.version, "");
    EXPECT_EQ(a.iconPath, CommonFun::getAvatarPath("a.png"));
    // An array in place of the object gives an empty node with the default picture.
    EXPECT_EQ(list(0, "[]").iconPath, "Resources/images/FriendDetail/ic_portrait_public.png");
}

TEST_F(ApplicationList, TheKindDecidesWhereParentAndPositionGo)
{
    const auto second = [](int kind) {
        // The 7 is no application but still takes position 0, so the application sits at index 1.
        // Its version 2.1 is above the known 2.0, which sets its mark in the kinds that pass marks
        // on.
        const Node group =
            list(kind, QString(R"({"type":1,"id":"g","child":[7,%1]})").arg(kApplication), {app("a", "2.0")});
        const Node a = group.children.value(1);
        return std::tuple(a.parentCode + '|' + a.parentCodeOfKind1 + '|' + a.parentCodeOfKind2,
                          QList{a.orderIndex, a.orderIndexOfKind1, a.orderIndexOfKind2},
                          QList{a.frequentlyUsed, a.isAdded, a.recommend, group.remind, group.showRemind});
    };
    // Kinds 1 and 2 have their own parent and position fields, and the others share the plain
    // ones. Only kinds 1 and 2 lift the mark to the group. The text sets isAdded and recommend to
    // true throughout, yet they are read only in kinds 4 and 6.
    EXPECT_EQ(second(1), std::tuple("|g|", QList{-1, 1, -1}, QList{true, false, false, true, true}));
    EXPECT_EQ(second(2), std::tuple("||g", QList{-1, -1, 1}, QList{false, false, false, true, true}));
    EXPECT_EQ(second(3), std::tuple("g||", QList{1, -1, -1}, QList{false, false, false, false, false}));
    EXPECT_EQ(second(4), std::tuple("g||", QList{1, -1, -1}, QList{false, true, false, false, false}));
    EXPECT_EQ(second(6), std::tuple("g||", QList{1, -1, -1}, QList{false, false, true, false, false}));

    const Node top = list(3, R"({"type":"1","id":"g","child":[{},{}]})");
    EXPECT_EQ(std::tie(top.parentCode, top.nodeType, top.level), std::tuple("g", 1, 1));
    // Siblings do not share a level: it is the parent's level plus one plus the position, here 1 +
    // 1 + 0 and 1 + 1 + 1.
    EXPECT_THAT(each(top.children, &Node::level), ElementsAre(2, 3));
}

TEST_F(ApplicationList, AKnownApplicationIsMarkedWhenItsVersionHasRisenAsText)
{
    const auto marked = [](const Node& known) { return list(3, kApplication, {known}).showRemind; };
    EXPECT_TRUE(marked(app("a", "2.0")));
    // Versions are compared as text, so "2.1" is above "10" because "2" sorts after "1".
    EXPECT_TRUE(marked(app("a", "10")));
    // A mark that is already set survives even though "2.1" is below "3".
    EXPECT_TRUE(marked(app("a", "3", true)));
    EXPECT_FALSE(marked(app("a", "2.1")));
    // Without a known version there is nothing to compare, and even an existing mark is dropped.
    EXPECT_FALSE(marked(app("a", "", true)));
    EXPECT_FALSE(marked(app("other", "1")));
    // The text lacks remind, which rules out a mark despite the risen version.
    EXPECT_FALSE(list(3, R"({"appCode":"a","version":"2"})", {app("a", "1", true)}).showRemind);
}

TEST_F(ApplicationList, ACategorysItemsDeferToWhatIsKnown)
{
    Node known = app("a", "9", true);
    known.name = "Known";
    known.setIconPath("cached.png");
    const QString text =
        QString(R"({"type":2,"name":"Tools","content":[%1,{"appCode":"b","name":"B"}]})").arg(kApplication);

    const Node category = list(1, text, {known});
    EXPECT_EQ(std::tie(category.nodeType, category.categoryName, category.showRemind), std::tuple(0, "Tools", false));
    ASSERT_THAT(each(category.children, &Node::name), ElementsAre("Known", "B"));
    const Node& a = category.children[0];
    // The known node is used instead of the one in the text: its version 9 and cached picture
    // stay, and pcUrl is empty because the known node has none. Its mark does not rise to the
    // category.
    EXPECT_EQ(std::tie(a.iconPath, a.version, a.showRemind, a.pcUrl), std::tuple("cached.png", "9", true, ""));
    const Node& b = category.children[1];
    // An item in a category has its own code as parent, and its position goes to categoryIndex
    // rather than to the order fields.
    EXPECT_EQ(
        std::tie(b.parentCodeOfKind1, b.inCategory, b.categoryName, b.categoryIndex, b.orderIndexOfKind1, b.level),
        std::tuple("b", true, "Tools", 1, -1, -1));

    // Kind 4 reads the item from the text in full and ignores the known name.
    const Node full = list(4, text, {known}).children.value(0);
    EXPECT_EQ(std::tie(full.name, full.description, full.inCategory, full.orderIndex, full.level),
              std::tuple("A", "d", true, 0, 2));
}

TEST_F(ApplicationList, ASingleChildIsAppendedOnlyWhenThereIsOne)
{
    const Node category =
        list(5, QString(R"({"type":2,"content":{"type":1,"id":"g","child":%1}})").arg(kApplication), {app("a", "2.0")});
    // The mark climbs two steps, from the application through the group to the category.
    EXPECT_TRUE(category.showRemind);
    ASSERT_THAT(category.allChildCodes(), ElementsAre("g", "a"));
    const Node a = category.allChildren().last();
    // The levels run 1, 2, 3 from the category down. A single child has no position, so both order
    // fields stay at -1.
    EXPECT_EQ(std::tie(a.parentCodeOfKind2, a.level, a.orderIndex, a.orderIndexOfKind2), std::tuple("g", 3, -1, -1));

    // In kind 5 a child must be an object; a missing one, an array or null appends nothing.
    for (const char* text : {R"({"type":1})", R"({"type":1,"child":[{}]})", R"({"type":2,"content":null})"})
        EXPECT_TRUE(list(5, text).children.isEmpty()) << text;
}

TEST_F(ApplicationList, AChildReplacesOnlyASiblingOfTheSameCode)
{
    Node group = app("g");
    group.children = {app("a", "deep")};
    Node root;
    root.children = {group, app("a", "first"), app("a", "second")};

    // The walk goes depth first, with a parent ahead of its children, so the nested "a" comes
    // before the two at the top.
    EXPECT_THAT(root.allChildCodes(), ElementsAre("g", "a", "a", "a"));
    // The result is ordered by code. Among the top siblings "second" has replaced "first", but the
    // "a" inside the group is kept beside it; the empty version belongs to "g".
    EXPECT_THAT(each(root.childrenByCode(), &Node::version), ElementsAre("second", "deep", ""));
}

TEST_F(GroupTree, SortKeysGrowLevelByLevel)
{
    const Node group =
        tree(1, R"({"groupId":"g","name":"G","global":true,"pcSort":3,"showName":1,"immutable":1,"child":[
        {"appCode":"a","pcSort":12,"description":"d","pcUrl":"u","subject":"s","contactWay":"w","subType":4,"isAdd":1,
         "bindService":"true"},
        {"appCode":"b","pcSort":12345,"global":true,"bindService":true}, {"appCode":"c","pcSort":"1","bindService":1}]})");

    EXPECT_EQ(std::tuple(group.sortKey(), group.name, group.showName, group.immutable),
              std::tuple("10003", "G", true, true));
    ASSERT_THAT(each(group.children, &Node::parentCode), ElementsAre("g", "g", "g"));
    const Node& a = group.children[0];
    EXPECT_EQ(std::tuple(a.description + a.pcUrl + a.subject + a.contactWay, a.subType, a.isAdd),
              std::tuple("dusw", 4, true));
    // Each level appends a digit, 1 for global and 2 otherwise, and pcSort padded to four digits:
    // the group gives 1 and 0003, this node 2 and 0012.
    EXPECT_EQ(a.sortKey(), "1000320012");
    // A pcSort of five digits is not cut, so this key is one character longer than its sibling's.
    EXPECT_EQ(group.children[1].sortKey(), "10003112345");
    // pcSort given as text reads as 0.
    EXPECT_EQ(group.children[2].sortKey(), "1000320000");
    // The text "true" counts as true here but the number 1 does not, although isAdd and showName
    // accept 1.
    EXPECT_THAT(each(group.children, &Node::bindService), ElementsAre(true, true, false));
}

TEST_F(GroupTree, TheThreeReadersDiffer)
{
    EXPECT_THAT(each(byEachReader("{}"), &Node::nodeType), ElementsAre(1, 2, 2));
    EXPECT_THAT(each(byEachReader(R"({"groupType":"0"})"), &Node::nodeType), ElementsAre(1, 2, 2));
    EXPECT_THAT(each(byEachReader(R"({"groupType":-1})"), &Node::nodeType), ElementsAre(2, 2, 2));
    // The level reader does not take an application at the top, so its name stays empty.
    EXPECT_THAT(each(byEachReader(R"({"appCode":"a","name":"A"})"), &Node::name), ElementsAre("A", "", "A"));
    EXPECT_THAT(each(byEachReader(R"({"groupType":0,"count":7})"), &Node::count), ElementsAre(7, 7, 0));

    const QList<Node> groups = byEachReader(R"({"groupType":0,"pclevel":9,"child":[{"groupType":0},{"groupType":0}]})");
    // Without a count in the text, the first two readers count the children; the third leaves 0.
    EXPECT_THAT(each(groups, &Node::count), ElementsAre(2, 2, 0));
    // The level reader uses the level it is given and ignores pclevel.
    EXPECT_THAT(each(groups, &Node::level), ElementsAre(9, 4, 9));
    EXPECT_THAT(each(groups[1].children, &Node::level), ElementsAre(5, 6));
}

TEST_F(GroupTree, TheMarkOfANewApplicationRisesOnlyInKindThree)
{
    const auto marks = [](int kind, const QList<Node>& known) {
        const Node top = tree(kind, R"({"groupId":"top","child":[{"groupId":"g","child":[
            {"appCode":"a","remindVersion":2},{"appCode":"quiet"}]}]})",
                              known);
        const QList<Node> nodes = QList{top} + top.allChildren();
        // Both flags have to agree on every node, so the marks below stand for either of them.
        EXPECT_EQ(each(nodes, &Node::isNew), each(nodes, &Node::showRemind));
        return each(nodes, &Node::showRemind);
    };
    // In order: top, g, a, quiet. Only "a" has a remindVersion and is unknown, and its mark rises
    // to both groups; its sibling stays unmarked.
    EXPECT_THAT(marks(3, {}), ElementsAre(true, true, true, false));
    // Once "a" is known it is no longer new, and no group is marked either.
    EXPECT_THAT(marks(3, {app("a")}), testing::Each(false));
    EXPECT_THAT(marks(1, {}), testing::Each(false));
}
