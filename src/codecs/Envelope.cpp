// The envelope of a received message, with the room and agent events that it carries itself.
#include "json/Fields.h"
#include "records/MsgEnvelope.h"

namespace {

constexpr int kChatType = 1;
constexpr int kRoomChatType = 2;
constexpr int kServiceType = 3;

// Both ends belong to the range: kAgentEvents holds 201 and 204 but not 205.
struct TypeRange
{
    int first;
    int last;

    bool holds(int type) const { return type >= first && type <= last; }
};

constexpr TypeRange kRoomEvents{101, 115};
// The lower end is also the base from which readAgentEvent counts eventKind.
constexpr TypeRange kAgentEvents{201, 204};
constexpr TypeRange kBodyOnlyTypes{301, 305};

/// The room event that is not read in a system session.
constexpr int kNotForSystemSessions = 112;

// Shared by forwarded, chat, room and service messages and by the types that have nothing else to
// read.
void readBody(MsgEnvelope& message, const Json::Value& envelope)
{
    json::read(envelope, {{"subtp", &message.subtp}, {"bd", &message.bd}});
}

void readForwarded(MsgEnvelope& message, const Json::Value& envelope)
{
    readBody(message, envelope);
    // Copies the "sc" that fromJson has already read into the message, so the common fields must
    // be read before this.
    message.servicePart.sc = message.sc;
    message.servicePart.srvType = 0;
}

void readChat(MsgEnvelope& message, const Json::Value& envelope)
{
    message.bar = envelope["bar"].asBool();
    readBody(message, envelope);
    // Without an "sc" in the envelope, the service part keeps the value it had.
    if (!envelope["sc"].isNull())
        message.servicePart.sc = message.sc;
}

void readRoomChat(MsgEnvelope& message, const Json::Value& envelope)
{
    readBody(message, envelope);
    json::read(envelope, {{"ats", &message.ats}, {"arc", &message.arc}});
    // The name "tn" counts only along with an id: if "tid" is missing or null, both fields stay
    // unchanged, even when "tn" is there.
    if (!envelope["tid"].isNull())
        json::read(envelope, {{"tid", &message.tid}, {"tn", &message.tn}});
}

void readService(MsgEnvelope& message, const Json::Value& envelope)
{
    readBody(message, envelope);
    ServiceMsgContent& part = message.servicePart;
    json::read(envelope,
               {{"sc", &part.sc}, {"fd", &part.fd}, {"se", &part.se}, {"tt", &part.t}, {"srv", &part.srvType}});
    // Tests the value just read from "srv", so this second read cannot be merged into the first.
    // With srvType 0, businessCode and status are not touched.
    if (part.srvType != 0)
        json::read(envelope, {{"bc", &part.businessCode}, {"st", &part.status}});
}

/// The members that have an id.
QList<SystemMsgMember> readMembers(const Json::Value& array)
{
    QList<SystemMsgMember> members;
    for (const Json::Value& element : json::elements(array)) {
        SystemMsgMember member;
        member.fromJson(element);
        // An element without an id is left out, so the list may be shorter than the array.
        if (!member.id.isEmpty())
            members.append(member);
    }
    return members;
}

/// The keys of a room event in reading order: some fields, the array of members if it has one, more fields.
struct RoomEventKeys
{
    json::Fields leading;
    const char* members = nullptr;
    json::Fields trailing = {};
};

// The result holds pointers into the message, which must stay alive and in place until
// readRoomEvent has used them. A type without a case, such as 103, gets no keys, and only
// systemPart.type is set for it.
RoomEventKeys roomEventKeys(MsgEnvelope& message, int type)
{
    SystemMsgContent& event = message.systemPart;
    switch (type) {
    case 101:
        return {{{"sys", &event.sys}, {"his", &message.his}}, "invitee", {{"in", &event.in}}};
    case 102:
        return {{{"quitId", &event.quitId}, {"quitNick", &event.quitNick}}};
    case 104:
        return {{{"subject", &event.subject}}};
    case 105:
        return {{{"trId", &event.trId}, {"trNick", &event.trNick}}};
    // Both types carry the same keys and differ only in the type stored with the event.
    case 106:
    case 113:
        return {{}, "invitee", {{"shareId", &event.shareId}, {"shareNick", &event.shareNick}}};
    case 107:
        return {{{"qr", &event.qr}}};
    case 108:
        return {{{"vld", &event.vld}}};
    case 109:
        return {{{"wm", &event.wm}}};
    case 110:
        return {{{"chd", &event.chd}}};
    case 111:
        // The key "op" goes to op16 here but to op in type 112; the two events do not share a
        // field.
        return {{{"op", &event.op16}}, "so"};
    case 112:
        return {{{"op", &event.op}, {"cht", &event.cht}}, "chs"};
    case 114:
        return {{{"es", &event.es}}};
    case 115:
        return {{{"atAll", &message.atAll}}};
    default:
        return {};
    }
}

void readRoomEvent(MsgEnvelope& message, const Json::Value& envelope, int type)
{
    // Needs the sid, which fromJson reads beforehand. The return comes before anything is stored,
    // so systemPart keeps even its earlier type.
    if (type == kNotForSystemSessions && message.sid.contains("system"))
        return;

    message.systemPart.type = message.tp;
    const RoomEventKeys keys = roomEventKeys(message, type);
    json::read(envelope, keys.leading);
    // Events without an array of members leave the earlier list in place; an event that has one
    // replaces it.
    if (keys.members)
        message.systemPart.members = readMembers(envelope[keys.members]);
    json::read(envelope, keys.trailing);
}

void readAgentEvent(AgentEventContent& event, const Json::Value& envelope, int type)
{
    // Turns 201 to 204 into 0 to 3, so type 203 gives eventKind 2.
    event.eventKind = type - kAgentEvents.first;
    json::read(envelope, {{"agtId", &event.agtId}});
    switch (type) {
    // Type 202 is type 201 with "wgN" in addition, hence the fall through to the shared "uv" and
    // "av" objects.
    case 202:
        json::read(envelope, {{"wgN", &event.wgN}});
        [[fallthrough]];
    case 201:
        json::read(envelope["uv"], {{"id", &event.uvId}, {"n", &event.uvN}});
        json::read(envelope["av"], {{"id", &event.avId}, {"n", &event.avN}});
        break;
    case 203:
        json::read(envelope, {{"clt", &event.clt}});
        break;
    case 204:
        json::read(envelope, {{"cdown", &event.cdown}, {"idle", &event.idle}});
        break;
    }
}

} // namespace

void SystemMsgMember::fromJson(const Json::Value& member)
{
    json::read(member, {{"id", &id}, {"n", &n}, {"p", &p}});
    const Json::Value& number = member["s"];
    // The checks keep asInt away from values that it cannot convert, such as text, for which
    // jsoncpp reports an error. A number 4 gives 4, true gives 1, and text or a number too large
    // for int gives 0.
    s = number.isInt() || number.isBool() ? number.asInt() : 0;
    host.number = 0;
}

void MsgEnvelope::fromJson(const Json::Value& envelope)
{
    // A missing or null "tp" becomes 0. No branch below matches it, so unless the message is
    // forwarded only the common fields are read.
    const int type = envelope["tp"].asInt();
    tp = QString::number(type);
    // These come first because the branches depend on them: fw picks the branch, sc is copied into
    // the service part, and sid can rule out a room event.
    json::read(envelope, {{"sid", &sid},
                          {"ctr", &ctr},
                          {"ctrRsc", &ctrRsc},
                          {"ct", &ct},
                          {"ctrNn", &ctrNn},
                          {"seq", &seq},
                          {"mid", &mid},
                          {"fw", &fw},
                          {"fm", &fm},
                          {"sc", &sc},
                          {"rtp", &rtp}});

    // Forwarding outranks the type: a forwarded message of type 2 is read by readForwarded, and
    // its room fields are not read.
    if (fw)
        readForwarded(*this, envelope);
    else if (type == kChatType)
        readChat(*this, envelope);
    else if (type == kRoomChatType)
        readRoomChat(*this, envelope);
    else if (type == kServiceType)
        readService(*this, envelope);
    else if (kRoomEvents.holds(type))
        readRoomEvent(*this, envelope, type);
    else if (kAgentEvents.holds(type))
        readAgentEvent(agentEventPart, envelope, type);
    else if (kBodyOnlyTypes.holds(type))
        readBody(*this, envelope);
}
