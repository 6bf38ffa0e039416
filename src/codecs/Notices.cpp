// The notices and requests that the client only receives.
#include "json/Document.h"
#include "json/Fields.h"
#include "records/NoticeContents.h"

#include <QDateTime>

namespace {

/// The state in which a contact's request arrives.
constexpr int kReceivedRequestState = 2;

// The separator depends on the list so far, not on the item: "A" and "B" give "A,B", an empty item
// at the start leaves no trace, and one after "A" gives "A,".
void appendSeparated(QString& list, const char* separator, const QString& item)
{
    if (!list.isEmpty())
        list += separator;
    list += item;
}

} // namespace

bool UserRequestMsgContent::fromJson(const QString& text)
{
    const auto root = json::parse(text);
    // A false result means that the text was not parsed and no field was touched. A true result
    // says nothing about which keys were present.
    if (!root)
        return false;

    json::read(*root, {{"reqid", &reqid}, {"uid", &uid}, {"n", &n}, {"p", &p}, {"cpn", &cpn}, {"rs", &rs}});
    // The state is not taken from the message: each parsed request starts at 0.
    state = 0;
    json::read(*root, {{"au", &au, json::Digits}});
    return true;
}

bool LinkedNoticeMsgContent::fromJson(const QString& text)
{
    const auto root = json::parse(text);
    if (!root)
        return false;

    json::read(*root,
               {{"s", &s, json::Escaped}, {"a", &a, json::Escaped}, {"n", &n}, {"sd", &sd, json::KeptIfOtherType}});
    // The time may come as text or as a number. A number is taken as milliseconds since the epoch
    // and replaced by local time in a fixed format, so that sd holds text in both cases.
    if (const Json::Value& time = (*root)["sd"]; time.isInt64())
        sd = QDateTime::fromMSecsSinceEpoch(time.asInt64()).toString("yyyy-MM-dd hh:mm:ss");
    json::read(*root, {{"eid", &eid}, {"plk", &plk}, {"prlk", &prlk}, {"pralk", &pralk}, {"ptlk", &ptlk}});
    return true;
}

bool TitledNoticeMsgContent::fromJson(const QString& text)
{
    // Nothing is derived from the fields afterwards, so parsing and reading can be a single call.
    // The methods here that need the parsed root again do the two steps apart.
    return json::parseAndRead(text, {{"n", &n}, {"t", &t}, {"c", &c, json::Escaped}});
}

bool RoomRequestMsgContent::fromJson(const QString& text)
{
    const auto root = json::parse(text);
    if (!root)
        return false;

    json::read(*root, {{"s", &s, json::Escaped},
                       {"sid", &sid},
                       {"rs", &rs},
                       {"hsy", &hsy},
                       {"rn", &rn, json::Escaped},
                       {"rid", &rid},
                       {"info", &info, json::Escaped},
                       {"st", &st},
                       {"sc", &sc},
                       {"reqid", &reqid},
                       {"auName", &auName},
                       {"auid", &auid}});
    // Each user is kept as a record and also added to the two joined texts, so users, names and
    // ids grow together and in the order of the message. Nothing is cleared first, so earlier
    // content would stay in front.
    for (const Json::Value& element : json::elements((*root)["us"])) {
        RoomRequestUser user;
        json::read(element, {{"id", &user.id}, {"n", &user.n, json::Escaped}});
        users.append(user);
        appendSeparated(names, "、", user.n);
        appendSeparated(ids, ",", user.id);
    }
    return true;
}

bool ErrorNoticeMsgContent::fromJson(const QString& text)
{
    return json::parseAndRead(text, {{"errCode", &errCode, json::Digits}, {"message", &message}});
}

bool ContactNoticeMsgContent::fromJson(const QString& text)
{
    const auto root = json::parse(text);
    if (!root)
        return false;

    // The flag is chosen by the type of the value that was sent: a string is read with one,
    // anything else with the other.
    json::read(*root, {{"tp", &tp, (*root)["tp"].isString() ? json::Digits : json::Low32Bits}});
    // The rest is read only after tp, which decides what the keys mean: "c" goes to c in a notice
    // but to requestC in a request. Any other tp still returns true, with no further field read.
    if (tp == kNotice) {
        json::read(*root, {{"t", &t, json::Escaped}, {"c", &c, json::Escaped}});
    } else if (tp == kRequest) {
        json::read(
            *root,
            {{"uid", &uid}, {"n", &n}, {"p", &p}, {"c", &requestC, json::Escaped}, {"reqId", &reqId}, {"type", &type}});
        // This state is set by the client and is not read from the message.
        state = kReceivedRequestState;
    }
    return true;
}
