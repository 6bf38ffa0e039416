// The answer of an automatic robot.
#include "json/Document.h"
#include "json/Fields.h"
#include "records/RobotMsgContent.h"

namespace {

// This decides when an item counts as having an event: WithEvent requires that one was sent,
// Always does not.
enum class Clickable { WithEvent, Always };

// Items are added behind those already in the list, which lets fromJson collect several arrays
// into content.
void appendItems(QList<RobotMsgItem>& items, const Json::Value& array, Clickable clickable = Clickable::WithEvent)
{
    for (const Json::Value& element : json::elements(array)) {
        RobotMsgItem item;
        json::read(element, {{"text", &item.text, json::Escaped}});
        const Json::Value& event = element["event"];
        // In JsonCpp the size of null, of a plain value and of an empty object is 0, so a missing
        // event and an empty one are treated alike.
        const bool sentEvent = event.size() > 0;
        if (sentEvent) {
            json::read(event, {{"type", &item.type, json::Escaped},
                               {"url", &item.url, json::Escaped},
                               {"sendText", &item.sendText, json::Escaped}});
        }
        // An item read with Always can have hasEvent set while its type, url and sendText still
        // hold their defaults.
        item.hasEvent = sentEvent || clickable == Clickable::Always;
        items.append(item);
    }
}

RobotRichEntry readPicture(const Json::Value& image)
{
    RobotRichEntry entry;
    if (image.size() > 0)
        json::read(image, {{"src", &entry.src, json::Escaped}, {"alt", &entry.alt, json::Escaped}});
    return entry;
}

} // namespace

bool RobotMsgContent::fromJson(const QString& text)
{
    const auto root = json::parse(text);
    if (!root)
        return false;

    json::read(*root, {{"tp", &tp, json::KeptIfOtherType}});
    appendItems(content, (*root)["content"]);
    appendItems(hint, (*root)["hint"]);
    appendItems(linked, (*root)["linkedList"], Clickable::Always);
    // The texts of these entries follow the top-level ones in content. Each entry also adds one
    // element to rich, even without a picture, so an entry lacking "img" yields a default one and
    // the positions in rich match those in the list.
    for (const Json::Value& entry : json::elements((*root)["rList"])) {
        appendItems(content, entry["content"]);
        rich.append(readPicture(entry["img"]));
    }
    return true;
}
