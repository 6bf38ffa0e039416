// The announcement of a meeting.
#include "json/Document.h"
#include "json/Fields.h"
#include "json/Lenient.h"
#include "records/MeetingMsgContent.h"

#include <QDateTime>

namespace {

constexpr char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss.zzz";
// This is the end of a meeting for which no positive time was sent. It does not match kTimeFormat,
// so writeTime later leaves the key out.
constexpr char kNoEnd[] = "-1";

/// The keys that depend on the kind.
struct FormKeys
{
    const char* id;
    const char* name;
    const char* status;
};

// Any kind other than kRoomKind, even an unknown number, uses the second set of keys.
FormKeys formKeys(int kind)
{
    return kind == MeetingMsgContent::kRoomKind ? FormKeys{"rId", "rN", "rst"} : FormKeys{"mId", "mN", "mst"};
}

json::Fields fieldsOf(MeetingMsgContent& meeting)
{
    // The keys follow the kind that the meeting has at this moment, so kind must be settled before
    // the table is built.
    const FormKeys keys = formKeys(meeting.kind);
    return {{keys.id, &meeting.id}, {keys.name, &meeting.name}, {keys.status, &meeting.status, json::KeptIfNull},
            {"s", &meeting.s},      {"r", &meeting.r},          {"ctr", &meeting.ctr},
            {"ctrN", &meeting.ctrN}};
}

/// An integer as it is, a string as a decimal number, and nothing for any other value.
std::optional<int> numberIn(const Json::Value& root, const char* key)
{
    const std::optional<QString> digits = json::integerOrStringAsText(root, key);
    // A string that is no number gives 0, as toInt does on failure, and not nothing. A caller's
    // default therefore applies only when there is neither an integer nor a string.
    return digits ? std::optional(digits->toInt()) : std::nullopt;
}

bool namesOnlyAMeeting(const Json::Value& root)
{
    return !json::asText(root["mId"]).isEmpty() && json::asText(root["rId"]).isEmpty();
}

/// The local time of a positive number of milliseconds since the epoch.
QString timeOr(const Json::Value& milliseconds, const QString& fallback)
{
    // Text that is no number becomes 0 here and so ends in the fallback, like zero and negative
    // times.
    const qint64 sinceEpoch = json::asText(milliseconds).toLongLong();
    return sinceEpoch > 0 ? QDateTime::fromMSecsSinceEpoch(sinceEpoch).toString(kTimeFormat) : fallback;
}

// This reverses timeOr: the text is taken as local time and written as a string of milliseconds.
// Text in another format adds no key at all.
void writeTime(Json::Value& root, const char* key, const QString& text)
{
    const QDateTime time = QDateTime::fromString(text, kTimeFormat);
    if (time.isValid())
        root[key] = std::to_string(time.toMSecsSinceEpoch());
}

} // namespace

bool MeetingMsgContent::fromJson(const QString& text)
{
    const auto parsed = json::parse(text);
    if (!parsed)
        return false;
    const Json::Value& root = *parsed;

    // This stays optional because the test below must tell a kind that was sent from the default.
    const std::optional<int> sentKind = numberIn(root, "tp");
    kind = sentKind.value_or(kRoomKind);
    rt = numberIn(root, "rt").value_or(0);
    md = numberIn(root, "md").value_or(0);
    // A room kind that was sent with a meeting id but no room id is turned into the roomless kind.
    // This has to happen before the table is built, or the id, name and status would be looked up
    // under the room keys.
    if (namesOnlyAMeeting(root) && sentKind == kRoomKind)
        kind = kRoomlessKind;

    json::read(root, fieldsOf(*this));
    // Without a usable time, start keeps its earlier value, whereas end is reset to kNoEnd.
    start = timeOr(root["st"], start);
    end = timeOr(root["et"], kNoEnd);
    json::read(root, {{"cd", &cd, json::Low32Bits}});
    return true;
}

QString MeetingMsgContent::toJson() const
{
    Json::Value root = json::object(*this, fieldsOf);
    // The status is in the shared table for reading but is not sent back.
    root.removeMember(formKeys(kind).status);
    // The roomless kind is not written out. It goes out as the room kind, and fromJson recognizes
    // it again by the ids.
    root["tp"] = std::to_string(kind == kRoomlessKind ? kRoomKind : kind);
    root["rt"] = std::to_string(rt);
    root["md"] = std::to_string(md);
    writeTime(root, "st", start);
    writeTime(root, "et", end);
    return json::compact(root);
}
