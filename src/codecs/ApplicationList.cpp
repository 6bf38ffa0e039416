// The work bench's application lists: trees of groups, categories and applications, in several kinds.
#include "json/Fields.h"
#include "json/Lenient.h"
#include "records/CApplicationDataNew.h"

namespace {

using Node = CApplicationDataNew;

/// The kinds of list that have rules of their own.
enum ListKind { Plain = 0, Frequent = 1, Marked = 2, Addable = 4, SingleChild = 5, Recommended = 6 };

/// Under which parent a node stands, and in which kind of list.
struct Place
{
    // Empty for the children of a category in Addable and SingleChild lists; setParentCode then
    // falls back on the node's own code.
    QString parentCode;
    int kind;
};

// In these kinds a group starts unmarked and takes its mark from its children. In the other kinds
// readGroup leaves showRemind alone.
bool marksRise(int kind)
{
    return kind == Frequent || kind == Marked || kind == SingleChild;
}

// The node's appCode must be set before this call, because it stands in for an empty parent code.
// With kind Marked, an empty parent code and appCode "A7", parentCodeOfKind2 becomes "A7".
// Frequent, Marked and SingleChild lists have fields of their own, so one of their codes does not
// overwrite parentCode.
void setParentCode(Node& node, const Place& place)
{
    const QString& code = place.parentCode.isEmpty() ? node.appCode : place.parentCode;
    if (place.kind == Frequent)
        node.parentCodeOfKind1 = code;
    else if (place.kind == Marked || place.kind == SingleChild)
        node.parentCodeOfKind2 = code;
    else
        node.parentCode = code;
}

// A SingleChild list has nothing to order, so the position is dropped there. Plain never gets
// here, since listFromJson returns before it reads children.
void setPosition(Node& node, int position, int kind)
{
    if (kind == Frequent)
        node.orderIndexOfKind1 = position;
    else if (kind == Marked)
        node.orderIndexOfKind2 = position;
    else if (kind != SingleChild)
        node.orderIndex = position;
}

/// What every node has.
void readAppearance(Node& node, const Json::Value& object)
{
    json::readLeniently(object, {{"name", &node.name}, {"defaultNavigator", &node.defaultNavigator}});
    node.setIcon(json::text(object, "icon"));
}

/// What every application has beyond that.
void readTarget(Node& node, const Json::Value& object)
{
    json::readLeniently(object, {{"appCode", &node.appCode}, {"pcUrl", &node.pcUrl}});
}

/// The objects of a node's children: the elements of an array, or in a SingleChild list the one object.
json::Elements childObjects(const Json::Value& object, const char* key, int kind)
{
    const Json::Value& value = json::member(object, key);
    if (kind != SingleChild)
        return json::elementsOrNone(value);
    // The element is a reference into the parsed object, which must outlive the loop over it. An
    // array under the key yields no child in this kind of list.
    return value.isObject() ? json::Elements{std::cref(value)} : json::Elements();
}

// Together with listFromJson this makes the recursion: each child reads its own subtree before the
// parent appends it.
Node readChild(const Node& parent, const QString& parentCode, const Json::Value& object, int position, int kind)
{
    Node child;
    // Must come before listFromJson, because the lookups of stored marks and versions in the
    // subtree go through the child's own knownApps.
    child.knownApps = parent.knownApps;
    // The level grows with the position as well as the depth: under a parent of level 1, the first
    // child gets 2 and the third gets 4.
    child.listFromJson(static_cast<qint16>(parent.level + 1 + position), parentCode, object, kind);
    setPosition(child, position, kind);
    return child;
}

void readGroup(Node& group, const Json::Value& object, const Place& place)
{
    group.nodeType = Node::Group;
    // Set before setParentCode, which may fall back on it, and before the loop, which hands it to
    // the children as their parent code.
    group.appCode = json::text(object, "id");
    setParentCode(group, place);
    if (marksRise(place.kind)) {
        group.remind = true;
        group.showRemind = false;
    }

    int position = 0;
    for (const Json::Value& element : childObjects(object, "child", place.kind)) {
        const Node child = readChild(group, group.appCode, element, position++, place.kind);
        // One marked child is enough to mark the group. The children are complete by now, so marks
        // climb through nested groups up to the root.
        group.showRemind |= marksRise(place.kind) && child.showRemind;
        group.children.append(child);
    }
}

/// An item that only refers to an application: what the caller knows of that one holds over the JSON.
Node readReference(const Node& category, const Json::Value& object, const Place& place)
{
    Node item;
    item.knownApps = category.knownApps;
    readAppearance(item, object);
    readTarget(item, object);
    // The place is that of the category itself, so the item gets the code of the category's parent
    // and not one of the category. It needs the appCode that readTarget has just read.
    setParentCode(item, place);
    item.frequentlyUsed = place.kind == Frequent;

    // An application that is not known keeps the name, icon and address from the JSON, and its
    // level is not set here. The parent code and frequentlyUsed come from the list in both cases.
    if (const auto known = category.knownApps.find(item.appCode); known != category.knownApps.end()) {
        item.name = known->name;
        item.icon = known->icon;
        item.iconPath = known->iconPath;
        item.level = known->level;
        item.description = known->description;
        item.pcUrl = known->pcUrl;
        item.remind = known->remind;
        item.version = known->version;
        item.showRemind = known->showRemind;
        item.isAdded = known->isAdded;
    }
    return item;
}

void readCategory(Node& category, const Json::Value& object, const Place& place)
{
    category.nodeType = Node::Category;
    // Relies on listFromJson having read the name already; the items below copy it too.
    category.categoryName = category.name;

    const bool hasFullNodes = place.kind == Addable || place.kind == SingleChild;
    int position = 0;
    for (const Json::Value& element : childObjects(object, "content", place.kind)) {
        // The empty parent code makes each full child its own parent: a child with code "B2" gets
        // "B2" as its parent code.
        Node item = hasFullNodes ? readChild(category, {}, element, position, place.kind)
                                 : readReference(category, element, place);
        // Only here does a category take over the mark of its content. In Frequent and Marked
        // lists the items' marks stay with the items, so a group above does not get them through
        // the category.
        if (place.kind == SingleChild) {
            category.showRemind |= item.showRemind;
        } else {
            item.inCategory = true;
            item.categoryName = category.name;
            item.categoryIndex = position;
        }
        category.children.append(item);
        ++position;
    }
}

/// A known application is marked while its stored mark stands, and whenever its version has risen.
bool showsRemind(const Node& application)
{
    // An application that asks for no reminder is never marked, whatever is stored for it.
    if (!application.remind)
        return false;
    const auto known = application.knownApps.find(application.appCode);
    if (known == application.knownApps.end())
        return application.showRemind;
    // An empty stored version suppresses the mark, even if the stored mark is on. With "3" stored
    // and "4" received the mark shows although the stored one is off; with "4" on both sides the
    // stored mark decides.
    return !known->version.isEmpty() && (known->showRemind || known->version < application.version);
}

void readApplication(Node& application, const Json::Value& object, const Place& place)
{
    application.nodeType = Node::Application;
    // Comes first because the parent code and the lookup in showsRemind both depend on appCode.
    readTarget(application, object);
    setParentCode(application, place);
    json::readLeniently(object, {{"description", &application.description},
                                 {"remind", &application.remind},
                                 {"version", &application.version}});
    // Adds to the value that listFromJson took from the kind, so in a Frequent list a false in the
    // JSON does not clear it.
    application.frequentlyUsed |= json::flag(object, "frequentlyUsed");
    // Has to follow the reading of "remind" and "version", which showsRemind evaluates.
    application.showRemind = showsRemind(application);
    if (place.kind == Recommended)
        application.recommend = json::flag(object, "recommend");
}

} // namespace

void CApplicationDataNew::listFromJson(qint16 level, QString parentCode, const Json::Value& node, int kind)
{
    readAppearance(*this, node);
    // A Plain entry ends here: level, nodeType, parent codes and children stay as they were.
    if (kind == Plain) {
        readTarget(*this, node);
        return;
    }

    // Set before the branches below, since readChild derives the children's levels from it.
    this->level = level;
    frequentlyUsed = kind == Frequent;
    if (kind == Addable)
        isAdded = json::flag(node, "isAdded");

    const Place place{std::move(parentCode), kind};
    // Any text other than "1" and "2" makes the node an application.
    const QString type = json::text(node, "type");
    if (type == "1")
        readGroup(*this, node, place);
    else if (type == "2")
        readCategory(*this, node, place);
    else
        readApplication(*this, node, place);
}
