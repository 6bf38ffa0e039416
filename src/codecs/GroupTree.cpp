// The work bench's group trees, in which every node carries its own sort position.
#include "context/CommonFun.h"
#include "json/Fields.h"
#include "json/Lenient.h"
#include "records/CApplicationDataNew.h"

namespace {

using Node = CApplicationDataNew;

/// The kind of list in which new applications are marked.
constexpr int kRemindingKind = 3;

/// The "groupType" of an application.
constexpr int kNoGroup = -1;

/// What the three readers differ in.
struct Dialect
{
    // Decides what a node without "groupType" is. With 0 it is a group unless it has an "appCode";
    // with kNoGroup it is an application.
    int absentGroupType;
    // If true, a group's level comes from "pclevel"; otherwise it is the level counted while
    // descending.
    bool groupsNameTheirLevel;
    bool hasCount;
    bool namesApplications;
};

// clang-format off
//                              absent type  level  count  names
constexpr Dialect kFull        {0,           true,  true,  true};
// The only dialect that uses the level passed to read(), and the only one that leaves an
// application's name and menuName unread.
constexpr Dialect kGivenLevel  {kNoGroup,    false, true,  false};
constexpr Dialect kWithoutCount{kNoGroup,    true,  false, true};
// clang-format on

class TreeReader
{
public:
    TreeReader(const Dialect& dialect, int kind) : m_dialect(dialect), m_kind(kind) {}

    // Calls itself through readChildren. The caller must have set the node's knownApps, since
    // updateRemind and carryMarksUp look codes up there.
    void read(Node& node, const Json::Value& object, const QString& sortPrefix, qint16 level = 0) const
    {
        json::readLeniently(
            object, {{"defaultNavigator", &node.defaultNavigator}, {"global", &node.global}, {"isAdd", &node.isAdd}});
        node.setIcon(json::text(object, "icon"));
        // Needs "global", read just above. As the key starts with the parent's, a subtree shares
        // its prefix, and the '1' puts global nodes before the '2' of their siblings. Under prefix
        // "P", a global node's key is "P1" followed by the padded "pcSort".
        node.setSortKey(sortPrefix + (node.global ? '1' : '2') + CommonFun::padNumber(json::integer(object, "pcSort")));
        if (isApplication(object)) {
            readApplication(node, object);
        } else {
            // Before the children, because they take over the group's appCode as their parentCode.
            readGroup(node, object, level);
            readChildren(node, object, level);
        }
    }

private:
    bool isApplication(const Json::Value& object) const
    {
        int groupType = m_dialect.absentGroupType;
        // The dialect's default survives a null here and so decides the outcome.
        json::readLeniently(object, {{"groupType", &groupType, json::KeptIfNull}});
        // An "appCode" outweighs the group type: a node with "groupType" 2 and an "appCode" is
        // still an application.
        return groupType == kNoGroup || !json::text(object, "appCode").isEmpty();
    }

    void readApplication(Node& application, const Json::Value& object) const
    {
        application.nodeType = Node::Application;
        json::readLeniently(object, {{"appCode", &application.appCode},
                                     {"description", &application.description},
                                     {"pcUrl", &application.pcUrl},
                                     {"remindVersion", &application.remindVersion},
                                     {"subject", &application.subject},
                                     {"contactWay", &application.contactWay},
                                     {"subType", &application.subType}});
        if (m_dialect.namesApplications)
            json::readLeniently(object, {{"name", &application.name}, {"menuName", &application.menuName}});
        // Only the exact text "true" turns this on.
        application.bindService = json::text(object, "bindService") == "true";
        // Must follow the reading of "appCode" and "remindVersion", from which the marks are
        // derived.
        application.updateRemind(application.appCode, m_kind);
    }

    void readGroup(Node& group, const Json::Value& object, qint16 level) const
    {
        group.nodeType = Node::Group;
        json::readLeniently(object, {{"groupId", &group.appCode},
                                     {"name", &group.name},
                                     {"showName", &group.showName},
                                     {"immutable", &group.immutable}});
        group.level = m_dialect.groupsNameTheirLevel ? json::integer(object, "pclevel") : level;
        if (m_dialect.hasCount)
            group.count = static_cast<qint16>(announcedCount(object));
    }

    /// A "count" of null announces no children; only without a usable one are they counted.
    static int announcedCount(const Json::Value& object)
    {
        // The announced number wins over the real one: "count" 5 with three children gives 5. Text
        // such as "5" is not convertible for jsoncpp, so the children are counted instead.
        if (object.isObject() && object.isMember("count") && object["count"].isConvertibleTo(Json::intValue))
            return object["count"].asInt();
        return static_cast<int>(json::array(object, "child").size());
    }

    void readChildren(Node& group, const Json::Value& object, qint16 level) const
    {
        for (const Json::Value& element : json::elementsOrNone(json::member(object, "child"))) {
            Node child;
            // Set before the child is read, as its own marks and those of its subtree depend on
            // it.
            child.knownApps = group.knownApps;
            // The level rises with each sibling and not only with depth: from level 0, the first
            // child is read with 1, the second with 2.
            read(child, element, group.sortKey(), ++level);
            child.parentCode = group.appCode;
            carryMarksUp(group, child);
            group.children.append(child);
        }
    }

    // Runs once for each child, after that child's subtree is finished, so marks travel from the
    // leaves upwards and the order of the children can matter.
    void carryMarksUp(Node& group, const Node& child) const
    {
        if (m_kind != kRemindingKind) {
            // Outside the reminding kind a group with children always ends up unmarked.
            group.showRemind = false;
        } else if (child.isNew || group.isNew) {
            // Once one child is new the group stays new, so all later siblings take this branch
            // too, and their marks are added up.
            group.isNew = true;
            group.showRemind |= child.showRemind;
        } else if (child.showRemind && group.knownApps.contains(group.appCode)) {
            // No child has been new so far, so the group's stored mark replaces the present one; a
            // marked child alone does not mark the group. If the group is not known either,
            // nothing changes.
            group.showRemind = group.knownApps.value(group.appCode).showRemind;
        }
    }

    const Dialect m_dialect;
    const int m_kind;
};

} // namespace

void CApplicationDataNew::fromGroupJson(QString sortPrefix, const Json::Value& node, int kind)
{
    // Starts at level 0, which does not show in the result, because this dialect takes the level
    // of its groups from "pclevel".
    TreeReader(kFull, kind).read(*this, node, sortPrefix);
}

void CApplicationDataNew::fromLevelGroupJson(qint16 level, QString sortPrefix, const Json::Value& node, int kind)
{
    // The given level belongs to this node itself if it is a group; its children count on from
    // there.
    TreeReader(kGivenLevel, kind).read(*this, node, sortPrefix, level);
}

void CApplicationDataNew::fromGroupJsonWithoutCount(QString sortPrefix, const Json::Value& node, int kind)
{
    TreeReader(kWithoutCount, kind).read(*this, node, sortPrefix);
}

void CApplicationDataNew::updateRemind(QString code, int kind)
{
    // Both flags get the same value: an unknown code with remindVersion 2 becomes new and marked,
    // with 0 neither. For a known code or another kind both flags stay as they were.
    if (kind == kRemindingKind && !knownApps.contains(code))
        showRemind = isNew = remindVersion > 0;
}
