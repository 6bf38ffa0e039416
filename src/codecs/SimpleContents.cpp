// The keys of the simple kinds of content, in reading order.
#include "json/Document.h"
#include "json/Fields.h"
#include "records/SimpleMsgContents.h"

namespace {

// The templates at the end find the right table by overload resolution on the content type. A new
// type therefore needs an overload of its own, placed above those templates.
json::Fields fieldsOf(IdNameMsgContent& c)
{
    return {{"id", &c.id}, {"n", &c.n}};
}

json::Fields fieldsOf(IdNameSizeMsgContent& c)
{
    return {{"id", &c.id}, {"n", &c.n}, {"sz", &c.sz}};
}

// This differs from the table above in its first key: "fid" here, "id" there. The types are kept
// apart because a table has one fixed set of keys.
json::Fields fieldsOf(FidNameSizeMsgContent& c)
{
    return {{"fid", &c.fid}, {"n", &c.n}, {"sz", &c.sz}};
}

// Three entries are the same as for IdNameSizeMsgContent. Only src has a flag, which governs its
// form in the JSON.
json::Fields fieldsOf(SourcedFileMsgContent& c)
{
    return {{"id", &c.id}, {"n", &c.n}, {"sz", &c.sz}, {"src", &c.src, json::OneOrZero}};
}

json::Fields fieldsOf(AgentSessionMsgContent& c)
{
    return {{"agentSessionId", &c.agentSessionId}};
}

// The flag belongs to the title alone; the id is passed without one.
json::Fields fieldsOf(DocTitleMsgContent& c)
{
    return {{"did", &c.did}, {"t", &c.t, json::Escaped}};
}

// The "info" entry is for writing only, so parsing a message leaves that member at its present
// value. The other entries work in both directions and share one flag for null values.
json::Fields fieldsOf(DocLinkMsgContent& c)
{
    return {{"n", &c.n, json::KeptIfNull},      {"sz", &c.sz, json::KeptIfNull},   {"lk", &c.lk, json::KeptIfNull},
            {"info", &c.info, json::WriteOnly}, {"did", &c.did, json::KeptIfNull}, {"cid", &c.cid, json::KeptIfNull},
            {"mt", &c.mt, json::KeptIfNull}};
}

json::Fields fieldsOf(IdDescMsgContent& c)
{
    return {{"id", &c.id}, {"desc", &c.desc}};
}

json::Fields fieldsOf(ServiceRefMsgContent& c)
{
    return {{"fid", &c.fid}, {"sc", &c.sc}, {"t", &c.t}};
}

json::Fields fieldsOf(UserFileMsgContent& c)
{
    return {{"fid", &c.fid}, {"sys", &c.sys, json::Low32Bits}, {"uid", &c.uid}, {"n", &c.n}, {"ec", &c.ec}};
}

// Flags belong to a key within one type and not to its name: "mt" is plain here but has a flag in
// DocLinkMsgContent, while "did" has the same flag in both.
json::Fields fieldsOf(FileRefMsgContent& c)
{
    return {{"id", &c.id}, {"n", &c.n}, {"sz", &c.sz}, {"did", &c.did, json::KeptIfNull}, {"mt", &c.mt}};
}

json::Fields fieldsOf(CardMsgContent& c)
{
    return {{"uid", &c.uid}, {"n", &c.n}, {"vid", &c.vid}, {"t", &c.t}, {"sm", &c.sm}};
}

json::Fields fieldsOf(LinkMsgContent& c)
{
    return {{"t", &c.t}, {"img", &c.img}, {"hlk", &c.hlk}, {"desc", &c.desc}};
}

// The size is written but not read, so after parsing a voice message sz still holds what it held
// before. The other three entries go both ways.
json::Fields fieldsOf(VoiceMsgContent& c)
{
    return {{"id", &c.id}, {"n", &c.n}, {"sz", &c.sz, json::WriteOnly}, {"du", &c.du, json::Low32Bits}};
}

// Unlike the voice table, this one also reads the size. The three numbers du, ro and fo share the
// flag that a voice message uses for its du.
json::Fields fieldsOf(VideoMsgContent& c)
{
    return {{"id", &c.id},
            {"n", &c.n},
            {"sz", &c.sz},
            {"du", &c.du, json::Low32Bits},
            {"ro", &c.ro, json::Low32Bits},
            {"fo", &c.fo, json::Low32Bits},
            {"pid", &c.pid},
            {"pn", &c.pn},
            {"psz", &c.psz}};
}

} // namespace

// The base class casts itself to the content type, so Content must be the very class that derives
// from SimpleMsgContent<Content>. The result is that of parseAndRead, with no step of its own for
// any kind.
template <typename Content>
bool SimpleMsgContent<Content>::fromJson(const QString& text)
{
    return json::parseAndRead(text, fieldsOf(static_cast<Content&>(*this)));
}

template <typename Content>
QString SimpleMsgContent<Content>::toJson() const
{
    // The object is const here while the tables take a mutable reference, so fieldsOf is passed as
    // a function and not called directly.
    return json::compact(json::object(static_cast<const Content&>(*this), fieldsOf));
}

// The template bodies exist only in this source file, so other files rely on the instances made
// here. A new content type needs its own line in this list, or its users fail to link.
template struct SimpleMsgContent<IdNameMsgContent>;
template struct SimpleMsgContent<IdNameSizeMsgContent>;
template struct SimpleMsgContent<FidNameSizeMsgContent>;
template struct SimpleMsgContent<SourcedFileMsgContent>;
template struct SimpleMsgContent<AgentSessionMsgContent>;
template struct SimpleMsgContent<DocTitleMsgContent>;
template struct SimpleMsgContent<DocLinkMsgContent>;
template struct SimpleMsgContent<IdDescMsgContent>;
template struct SimpleMsgContent<ServiceRefMsgContent>;
template struct SimpleMsgContent<UserFileMsgContent>;
template struct SimpleMsgContent<FileRefMsgContent>;
template struct SimpleMsgContent<CardMsgContent>;
template struct SimpleMsgContent<LinkMsgContent>;
template struct SimpleMsgContent<VoiceMsgContent>;
template struct SimpleMsgContent<VideoMsgContent>;
