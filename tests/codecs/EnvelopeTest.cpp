/*
 * Checks which keys of a message envelope are read for which type. The envelope helper builds one
 * object that holds the keys of all the types and changes its tp, so a test sees both the keys a
 * type should take and those it should ignore. For room events, summary turns the filled fields
 * into one line that can be compared with a table. The last test covers values of the wrong type.
 */
#include "Reading.h"
#include "records/MsgEnvelope.h"

using testing::ElementsAre;

namespace {

/// Reads an envelope of the type that holds the keys of every type, so that a key read by the wrong type shows.
MsgEnvelope envelope(int type, const char* overrides = "{}")
{
    // Some numbers are chosen to show narrowing: seq is 2^53 + 1, which a double cannot hold, and
    // op is 65537, whose low 16 bits are 1.
    Json::Value object = parsed(R"({
        "sid":"s1","ctr":"ann","ctrRsc":"pc","ct":1700000000123,"ctrNn":"安","seq":9007199254740993,"mid":"m1","fm":4,
        "sc":"svc","rtp":5,"bar":1,"subtp":2,"bd":"body","ats":"bob","arc":6,"tid":"t1","tn":"topic",
        "fd":true,"se":true,"tt":"title","srv":7,"bc":"biz","st":8,
        "sys":true,"in":true,"quitId":"q","quitNick":"Q","subject":"subj","trId":"tr","trNick":"Tr","shareId":"sh",
        "shareNick":"Sh","qr":true,"vld":true,"wm":true,"chd":true,"op":65537,"cht":9,"es":true,"atAll":true,
        "invitee":[{"id":"i"}],"so":[{"id":"o"}],"chs":[{"id":"c"}],
        "agtId":"ag","wgN":"wg","uv":{"id":"u","n":"U"},"av":{"id":"a","n":"A"},"clt":1,"cdown":2,"idle":3})");
    object["tp"] = type;
    const Json::Value changes = parsed(overrides);
    // An override replaces the whole value of its key. A null stays in the object as null; it does
    // not remove the key.
    for (const std::string& key : changes.getMemberNames())
        object[key] = changes[key];
    return decoded<MsgEnvelope>(object);
}

/// Whatever is set of a room event, in one line.
QString summary(const MsgEnvelope& message)
{
    const SystemMsgContent& e = message.systemPart;
    QStringList parts{e.type, e.quitId, e.quitNick, e.subject, e.trId, e.trNick, e.shareId, e.shareNick};
    parts += each(e.members, &SystemMsgMember::id);
    // Zero means unset and is left out below. his is turned round because it is normally true, so
    // it shows only when an event has cleared it.
    const std::pair<QString, int> numbers[] = {
        {"sys", e.sys},           {"in", e.in},           {"qr", e.qr}, {"vld", e.vld}, {"wm", e.wm},
        {"chd", e.chd},           {"op16", e.op16},       {"op", e.op}, {"cht", e.cht}, {"es", e.es},
        {"atAll", message.atAll}, {"noHis", !message.his}};
    for (const auto& [name, number] : numbers) {
        if (number != 0)
            parts += name + '=' + QString::number(number);
    }
    // The empty texts leave runs of spaces behind, which simplified reduces to one.
    return parts.join(' ').simplified();
}

} // namespace

TEST(Envelope, EveryTypeHasTheGenericFields)
{
    const MsgEnvelope m = envelope(999);
    EXPECT_THAT((QStringList{m.tp, m.sid, m.ctr, m.ctrRsc, m.ctrNn, m.mid, m.sc}),
                ElementsAre("999", "s1", "ann", "pc", "安", "m1", "svc"));
    EXPECT_THAT((QList<qint64>{m.ct, m.seq, m.fm, m.rtp}), ElementsAre(1700000000123, 9007199254740993, 4, 5));
    // Without a tp the type counts as 0.
    EXPECT_EQ(decoded<MsgEnvelope>(parsed("{}")).tp, "0");
}

TEST(Envelope, OnlyOrdinaryAndForwardedMessagesHaveABody)
{
    for (int type : {1, 2, 3, 301, 305}) {
        EXPECT_EQ(envelope(type).bd, "body") << type;
        EXPECT_EQ(envelope(type).subtp, 2) << type;
    }
    // 300 and 306 lie just outside the forwarded types tested above.
    for (int type : {0, 4, 101, 201, 300, 306})
        EXPECT_EQ(envelope(type).bd, "") << type;

    // With fw set, a room event type is read like an ordinary message: it has a body and a service
    // part, and no room event is filled in.
    const MsgEnvelope forwarded = envelope(101, R"({"fw":true})");
    EXPECT_EQ(forwarded.bd, "body");
    EXPECT_EQ(forwarded.servicePart.sc, "svc");
    EXPECT_EQ(summary(forwarded), "");
}

TEST(Envelope, ChatTypesReadTheirOwnKeys)
{
    const MsgEnvelope chat = envelope(1);
    EXPECT_TRUE(chat.bar);
    EXPECT_EQ(chat.servicePart.sc, "svc");

    // bar is in the object but belongs to type 1, so a room leaves it false.
    const MsgEnvelope room = envelope(2);
    EXPECT_EQ(std::tie(room.ats, room.arc, room.tid, room.tn, room.bar), std::tuple("bob", 6, "t1", "topic", false));
    // The topic's name is read only along with its id.
    EXPECT_EQ(envelope(2, R"({"tid":null})").tn, "");

    const ServiceMsgContent s = envelope(3).servicePart;
    EXPECT_EQ(std::tie(s.sc, s.fd, s.se, s.t, s.srvType, s.businessCode, s.status),
              std::tuple("svc", true, true, "title", 7, "biz", 8));
    // The business code depends on srv: with 0 it stays empty although bc is present.
    EXPECT_EQ(envelope(3, R"({"srv":0})").servicePart.businessCode, "");
}

TEST(Envelope, RoomEventsReadTheirOwnKeys)
{
    // The position decides the type: the first line is for 101, and the empty one at the end is
    // for 116, which is no room event.
    const char* const expected[] = {"101 i sys=1 in=1 noHis=1",
                                    "102 q Q",
                                    "103",
                                    "104 subj",
                                    "105 tr Tr",
                                    "106 sh Sh i",
                                    "107 qr=1",
                                    "108 vld=1",
                                    "109 wm=1",
                                    "110 chd=1",
                                    "111 o op16=1",
                                    "112 c op=65537 cht=9",
                                    "113 sh Sh i",
                                    "114 es=1",
                                    "115 atAll=1",
                                    ""};
    int type = 101;
    for (const char* line : expected)
        EXPECT_EQ(summary(envelope(type++)), line);
    // In this session even the type of the event stays empty.
    EXPECT_EQ(summary(envelope(112, R"({"sid":"my-system-1"})")), "");
}

TEST(Envelope, MembersWithoutAnIdAreDropped)
{
    // An entry without an id and a null entry are dropped without an error. The number 7 is
    // accepted as an id and becomes text, while for s true gives 1 and the text "3" gives 0.
    const auto members = envelope(106, R"({"invitee":[{"id":"a","n":"A","p":"a.png","s":5},{"n":"nobody"},null,
                                                      {"id":"b","s":true},{"id":7,"s":"3"}]})")
                             .systemPart.members;
    ASSERT_THAT(each(members, &SystemMsgMember::id), ElementsAre("a", "b", "7"));
    EXPECT_THAT(each(members, &SystemMsgMember::s), ElementsAre(5, 1, 0));
    EXPECT_EQ(members[0].n + members[0].p, "Aa.png");
}

TEST(Envelope, AgentEventsReadTheirOwnKeys)
{
    const auto event = [](int type) {
        const AgentEventContent e = envelope(type).agentEventPart;
        // The texts are joined into one. Each source value is different, so a missing or swapped
        // field changes the result.
        return std::tuple(e.eventKind, e.agtId + e.wgN + e.uvId + e.uvN + e.avId + e.avN, e.clt, e.cdown, e.idle);
    };
    EXPECT_EQ(event(201), std::tuple(0, "aguUaA", 0, 0, 0));
    EXPECT_EQ(event(202), std::tuple(1, "agwguUaA", 0, 0, 0));
    EXPECT_EQ(event(203), std::tuple(2, "ag", 1, 0, 0));
    EXPECT_EQ(event(204), std::tuple(3, "ag", 0, 2, 3));
}

TEST(Envelope, AWrongTypeThrowsAndKeepsTheEarlierFields)
{
    MsgEnvelope message;
    // sid is read before ct and mid after it, so the exception leaves the first filled and the
    // second empty.
    EXPECT_THROW(message.fromJson(parsed(R"({"tp":1,"sid":"s1","ct":"soon","mid":"m1"})")), Json::LogicError);
    EXPECT_EQ(message.sid, "s1");
    EXPECT_EQ(message.mid, "");

    // The type itself must be a number, the invitees an array and the user an object; each of the
    // others throws.
    EXPECT_THROW(envelope(1, R"({"tp":"1"})"), Json::LogicError);
    EXPECT_THROW(envelope(101, R"({"invitee":{"id":"a"}})"), Json::LogicError);
    EXPECT_THROW(envelope(201, R"({"uv":"u"})"), Json::LogicError);
}
