// The description of a service account: its fields, its menu and its customer-service channel.
#include "common/CChCharacterToPP.h"
#include "json/Document.h"
#include "json/Fields.h"
#include "json/Lenient.h"
#include "records/CServiceNumData.h"

namespace {

/// The status of every channel that the server describes.
constexpr int kConfiguredChannel = 1;

// Service and channel names are both converted here, so that they get the same settings.
QString pinyinOf(const QString& name)
{
    return CChCharacterToPP::getInstance()->getFullPinyin(name, false);
}

// New nodes go behind those already present. A node without a name is dropped together with
// everything below it. This function and ServiceMenuNode::fromJson call each other, one level of
// the menu at a time, until they reach leaves or empty child lists.
void appendNamedNodes(QList<ServiceMenuNode>& nodes, const Json::Value& array)
{
    for (const Json::Value& element : json::elementsOrNone(array)) {
        ServiceMenuNode node;
        node.fromJson(element);
        if (!node.name.isEmpty())
            nodes.append(node);
    }
}

} // namespace

void ServiceMenuNode::fromJson(const Json::Value& node)
{
    // The leaf flag must be read first, because it decides what else is read: a leaf has a type, a
    // value and links, while any other node has only children.
    json::readLeniently(node, {{"name", &name}, {"leaf", &leaf}});
    if (leaf)
        json::readLeniently(node, {{"type", &type}, {"value", &value}, {"pcLink", &pcLink}, {"moLink", &moLink}});
    else
        appendNamedNodes(children, json::member(node, "child"));
}

// This reads the flat form of a menu, where an entry names its parent by parentId instead of being
// nested in it.
void parseServiceMenuEntries(const Json::Value& list, QMap<QString, ServiceMenuEntry>& entries)
{
    int position = 0;
    for (const Json::Value& element : json::elementsOrNone(list)) {
        ServiceMenuEntry entry;
        json::readLeniently(element, {{"menuId", &entry.menuId},
                                      {"menuResourceName", &entry.menuResourceName},
                                      {"parentId", &entry.parentId},
                                      {"menuResourceUrl", &entry.menuResourceUrl},
                                      {"functionId", &entry.functionId}});
        // Only the text "1" marks a leaf; any other text makes the entry a parent.
        entry.notLeaf = json::text(element, "isLeaf") != "1";
        // The map sorts by menuId, so the order of the list would be lost without this index. For
        // the ids "b" and "a" the indexes are 0 and 1, although the map yields "a" first.
        entry.orderIndex = position++;
        // A repeated menuId replaces the earlier entry, so the last one wins and the index of the
        // replaced one is missing from the sequence.
        entries.insert(entry.menuId, entry);
    }
}

void CSChannelData::fromAgentJson(const Json::Value& configuration)
{
    json::readLeniently(configuration, {{"id", &channelId},
                                        {"name", &channelName},
                                        {"welcome", &welcome},
                                        {"photoName", &photoName},
                                        {"version", &version},
                                        {"agentCloseSession", &allowClose},
                                        {"agentOpenSession", &allowOpen},
                                        {"agentForm", &isAgentFormExist},
                                        {"enableRobot", &isEnableRobot},
                                        {"robotNickName", &robotNickName},
                                        {"robotIcon", &robotICon}});
    // This must follow the read above, since it is derived from the channel's new name.
    namePY = orEmpty(pinyinOf(channelName));
    status = kConfiguredChannel;

    // The groups are replaced when a configuration is read again, not added to the old ones.
    workgroups.clear();
    for (const Json::Value& element : json::elementsOrNone(json::member(configuration, "workgroupList"))) {
        ChannelItem group;
        json::readLeniently(element,
                            {{"id", &group.workgroupId}, {"name", &group.workgroupName}, {"welcome", &group.welcome}});
        // A group's own JSON is not asked for the channel. The id comes from the configuration,
        // which is why that is read before the groups.
        group.channelId = channelId;
        workgroups.append(group);
    }
}

void CServiceNumData::fromServiceJson(const Json::Value& service)
{
    json::readLeniently(service, {{"iServiceCode", &serviceCode},
                                  {"name", &name},
                                  {"description", &description},
                                  {"subType", &subType},
                                  {"isSub", &isSub},
                                  {"isInteractive", &isInteractive},
                                  {"subject", &subject},
                                  {"contactWay", &contactWay},
                                  {"fold", &fold},
                                  {"status", &status},
                                  {"version", &version},
                                  {"openWatermark", &openWatermark},
                                  {"companyCode", &companyCode}});
    namePY = pinyinOf(name);
    setIcon(json::text(service, "icon"));

    const Json::Value& menuList = json::member(service, "menuList");
    // readMenuArray appends, so only growth shows that this list held a usable node. With 3 menus
    // before and a list of nameless nodes the count stays 3, and the earlier menuJson is kept.
    const int menusBefore = menus.size();
    readMenuArray(menuList);
    if (menus.size() > menusBefore)
        menuJson = json::indented(menuList);

    // A service sent without a channel object keeps the channel data it already has.
    if (const Json::Value& configuration = json::member(service, "channel"); configuration.isObject())
        channel.fromAgentJson(configuration);
}

// The nodes are added to menus without clearing it, so a caller that wants a fresh menu has to
// empty it first.
void CServiceNumData::readMenuArray(const Json::Value& array)
{
    appendNamedNodes(menus, array);
}

void CServiceNumData::parseMenuJson(const QString& text)
{
    // Here the array is the root itself. The text is stored just as given once it parses, even if
    // it holds no named node; text that cannot be parsed changes neither menuJson nor menus.
    if (const auto root = json::parse(text)) {
        menuJson = text;
        readMenuArray(*root);
    }
}
