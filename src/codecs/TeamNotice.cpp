// The notices about virtual teams, whose members belong to different enterprises. The sentences are concatenated,
// since a name may hold a placeholder such as "%1".
#include "codecs/TeamNotice.h"

#include "context/CommonFun.h"
#include "json/Fields.h"
#include "json/Lenient.h"
#include "records/FriendData.h"

#include <QHash>

#include <optional>

namespace {

using Message = ServiceMsgContent;

// These three titles head the notices that carry one; the rest are returned through untitled or
// with an empty title.
constexpr char kApplicationTitle[] = "虚拟团队申请";
constexpr char kInvitationTitle[] = "虚拟团队邀请";
constexpr char kNoticeTitle[] = "虚拟团队通知";

// This is what a kind of notice turns into. readTeamNotice copies title and sentence into the
// message even when they are empty, so an empty title clears the one that was there.
struct Wording
{
    QString title;
    QString sentence;
    std::optional<QStringList> link = std::nullopt; ///< Its parts; without any, the message keeps its link.
};

// The message ends up without a title, and since no link is set it keeps the one it has.
Wording untitled(const QString& sentence)
{
    return {{}, sentence};
}

// Choosing between the wording for one's own company and that for another one rests on this
// comparison with the code that CommonFun returns.
bool isMyCompany(const QString& code)
{
    return code == CommonFun::getMyUserCode();
}

QString bracketed(const QString& text)
{
    return '(' + text + ')';
}

QString inQuotes(const QString& text)
{
    return '"' + text + '"';
}

/// The creating or inviting person as a colleague knows them.
QString colleague(const Message& m)
{
    // The code is added only if there is one: the name A with the code 7 gives "A(7)", and without
    // a code just "A".
    return m.cec.isEmpty() ? m.cr : m.cr + bracketed(m.cec);
}

/// The member concerned: a colleague by employee code, anyone else by mobile number, after their company if they have
/// one. Only in that case is the company's name read into the message.
QString member(Message& m, const Json::Value& body, const QString& afterCompany)
{
    // The empty code is tested first, so a person without a company is never compared with one's
    // own company.
    if (m.cc.isEmpty())
        return m.nn + bracketed(json::text(body, "mb"));
    if (isMyCompany(m.cc))
        return m.nn + bracketed(json::text(body, "ec"));
    m.cn = json::text(body, "cn");
    // The caller supplies the words between company and name. Company A, member B, number 1 and
    // "的" give "A的B(1)".
    return m.cn + afterCompany + m.nn + bracketed(json::text(body, "mb"));
}

/// Whoever shared a QR code, named by the same rule.
QString sharer(const Json::Value& body)
{
    // All parts come straight from the body, so unlike member this leaves the message untouched.
    const QString company = json::text(body, "scc");
    const QString name = json::text(body, "snn");
    if (company.isEmpty())
        return name + bracketed(json::text(body, "smb"));
    if (!isMyCompany(company))
        return json::text(body, "scn") + "企业" + name + bracketed(json::text(body, "smb"));
    const QString employeeCode = json::text(body, "sec");
    // Employee codes are compared only after the company has matched, so an equal code in another
    // company is not mistaken for the user's own.
    return employeeCode == CommonFun::getMyProfile().vcardInfo.accountno ? "我" : name + bracketed(employeeCode);
}

// The company in ccc is that of the person in cr. If it is the user's own, a colleague asks to
// create a team; otherwise someone from outside invites a member of the user's company. The link
// is the same in both cases.
Wording awaitingAdministrator(const Message& m)
{
    const QStringList link{m.vti, m.ccc, m.uid};
    if (isMyCompany(m.ccc))
        return {kApplicationTitle, colleague(m) + "申请创建" + m.vtn + "。", link};
    return {kInvitationTitle, m.ccn + "的" + m.cr + "邀请您企业的" + m.nn + "加入" + m.vtn + "。", link};
}

// The user's own company in ccc selects the sentence about creating a team, any other the one
// about inviting a member.
Wording rejectedByAdministrator(const Message& m)
{
    if (isMyCompany(m.ccc))
        return untitled("您创建" + m.vtn + "的申请已经被本企业管理员拒绝。");
    return untitled("您邀请" + m.cn + "的" + m.nn + "加入" + m.vtn + "的申请已经被该企业管理员拒绝。");
}

// The tests run in a fixed order. A member from another company means that the user invited them;
// failing that, a creator from another company means that the user was invited; if both companies
// are the user's own, the user created the team.
Wording approvedByAdministrator(const Message& m)
{
    const QStringList link{m.vti, m.ccc};
    const QString approved = "企业管理员审核通过，快去通讯录-虚拟团队看看吧。";
    if (!isMyCompany(m.cc))
        return {kNoticeTitle, "您邀请" + m.cn + "的" + m.nn + "加入" + m.vtn + "的申请已经被该" + approved, link};
    if (!isMyCompany(m.ccc))
        return {kNoticeTitle, m.ccn + "的" + m.cr + "邀请您加入" + m.vtn + "的申请已经被本" + approved, link};
    // An empty list is not the same as no list: it joins to an empty text and so clears the
    // message's link, where untitled would keep it.
    return {{}, "您创建" + m.vtn + "的申请已经被本企业管理员审核通过。", QStringList()};
}

/// Here the keys that elsewhere name the member name the inviting person.
Wording invited(Message& m, const Json::Value& body)
{
    // This must come before the sentence is built, which uses these three fields. The list for
    // kind 24 leaves out "nn", "cc" and "cn", so the values do not also land in the member's
    // fields.
    json::readLeniently(body, {{"nn", &m.cr}, {"cc", &m.ccc}, {"cn", &m.ccn}});
    const QString inviter = isMyCompany(m.ccc) ? colleague(m) : m.ccn + "的" + m.cr;
    return {kInvitationTitle, inviter + "邀请您加入" + m.vtn, QStringList{m.vti, m.ccc, m.uid}};
}

Wording invitationDeclined(const Message& m)
{
    // The company is named only if it is known and not the user's own.
    const QString company = m.ccc.isEmpty() || isMyCompany(m.ccc) ? QString() : m.ccn + "的";
    return untitled("您邀请" + company + m.nn + "加入" + m.vtn + "的申请已经被拒绝。");
}

Wording askedToJoin(Message& m, const Json::Value& body)
{
    // The finished sentence is kept in a variable because it is both the text of the notice and
    // the fifth of the seven parts of the link.
    const QString sentence = member(m, body, "的") + "申请加入" + m.vtn;
    return {kApplicationTitle, sentence,
            QStringList{m.vti, m.cc, m.uid, json::text(body, "uuid"), sentence, json::text(body, "info"),
                        json::text(body, "id")}};
}

// readTeamNotice calls this only for types listed in keysByKind, so the two must be kept in step.
// A kind added to that table but not here would get an empty title and sentence. The message is
// not const because some kinds read further fields into it.
Wording wordingOf(Message& m, const Json::Value& body)
{
    switch (m.tp.toInt()) {
    case 20:
        return awaitingAdministrator(m);
    case 21:
        return rejectedByAdministrator(m);
    case 22:
        return untitled("您创建" + inQuotes(m.vtn) + "的申请已经被本企业管理员拒绝。");
    case 23:
        return approvedByAdministrator(m);
    case 24:
        return invited(m, body);
    case 25:
        return invitationDeclined(m);
    case 26:
        return untitled("您已被移出" + m.vtn);
    case 27:
        // The company is named whenever one was sent, even if it is the user's own.
        return untitled((m.cc.isEmpty() ? m.nn : m.cn + "的" + m.nn) + "退出了" + m.vtn);
    case 28:
        return untitled(m.vtn + "已解散！");
    case 29:
        // The link has just two parts here, the team and the company code, as for kind 30.
        return {kNoticeTitle, "您已被" + m.nn + "添加到" + m.vtn + "虚拟团队，快去通讯录-虚拟团队看看吧。",
                QStringList{m.vti, m.ccc}};
    case 30:
        return {kNoticeTitle, m.nn + "同意加入" + m.vtn + "，快去通讯录-虚拟团队看看吧。", QStringList{m.vti, m.ccc}};
    case 31:
        return untitled(m.nn + "已将" + m.vtn + "管理权限转移给您。");
    case 32:
        return untitled(m.nn + "已将您设为" + m.vtn + "的管理员，您可以去通讯录—虚拟团队添加或删除成员。");
    case 33:
        return untitled(m.nn + "已取消您在" + m.vtn + "的管理权限。");
    case 34:
        return askedToJoin(m, body);
    case 35:
        // The member's company is followed by "企业的" here, while kind 34 uses "的".
        return untitled(member(m, body, "企业的") + "通过扫描" + sharer(body) + "分享的二维码加入" + inQuotes(m.vtn) +
                        "虚拟团队");
    case 36:
        return {kNoticeTitle,
                "您加入" + inQuotes(m.vtn + "虚拟团队") + "的申请已经审核通过，快去通讯录-虚拟团队去查看吧！",
                QStringList{m.vti}};
    case 37:
        return untitled("您加入" + inQuotes(m.vtn + "虚拟团队") + "的申请已经被管理员拒绝");
    default:
        return {};
    }
}

/// The keys that fill the fields of their own names: every field that the kind's sentence and link are made of.
const QHash<QString, QByteArrayList>& keysByKind()
{
    // The table is built on the first call and deliberately not destroyed, so the reference stays
    // valid even while other static objects are torn down at exit.
    static const auto& keys = *new QHash<QString, QByteArrayList>{
        {"20", {"uid", "nn", "cc", "cn", "vti", "vtn", "cuid", "cec", "cr", "ccc", "ccn"}},
        {"21", {"uid", "nn", "cc", "cn", "vtn", "cuid", "ccc"}},
        {"22", {"uid", "nn", "cc", "cn", "vtn", "cuid", "ccc"}},
        {"23", {"uid", "nn", "cc", "cn", "vti", "vtn", "cuid", "cr", "ccc", "ccn"}},
        {"24", {"uid", "cec", "vti", "vtn", "au"}},
        {"25", {"uid", "nn", "cc", "cn", "vti", "vtn", "ccc", "ccn"}},
        {"26", {"vti", "vtn"}},
        {"27", {"uid", "nn", "cc", "cn", "vti", "vtn"}},
        {"28", {"vti", "vtn"}},
        {"29", {"vti", "vtn", "nn", "ccc"}},
        {"30", {"vti", "vtn", "nn", "ccc"}},
        {"31", {"vti", "vtn", "nn"}},
        {"32", {"vti", "vtn", "nn"}},
        {"33", {"vti", "vtn", "nn"}},
        {"34", {"vti", "vtn", "uid", "nn", "cc", "au"}},
        {"35", {"vti", "vtn", "cc", "nn"}},
        {"36", {"vti", "vtn"}},
        {"37", {"vti", "vtn"}},
    };
    return keys;
}

json::Fields fieldsNamed(Message& m, const QByteArrayList& keys)
{
    // This lists each key that keysByKind may name, with its member and flag. A name missing from
    // it is skipped silently, so a new key has to be added in both places.
    const json::Fields all{{"uid", &m.uid}, {"nn", &m.nn},   {"cc", &m.cc},     {"cn", &m.cn},
                           {"vti", &m.vti}, {"vtn", &m.vtn}, {"cuid", &m.cuid}, {"cec", &m.cec},
                           {"cr", &m.cr},   {"ccc", &m.ccc}, {"ccn", &m.ccn},   {"au", &m.au, json::Digits}};
    json::Fields named;
    // Copying whole entries keeps their flags. The result follows the order of the full list, not
    // that of the names asked for.
    std::copy_if(all.begin(), all.end(), std::back_inserter(named),
                 [&](const json::Field& field) { return keys.contains(field.key); });
    return named;
}

} // namespace

bool readTeamNotice(ServiceMsgContent& message, const Json::Value& body)
{
    const auto keys = keysByKind().find(message.tp);
    // An unlisted type leaves the message untouched, and the false result lets the caller treat it
    // as unsupported.
    if (keys == keysByKind().end())
        return false;

    // The fields must be filled before the wording is chosen, since the sentences are put together
    // from the message and not from the body alone.
    json::readLeniently(body, fieldsNamed(message, *keys));
    const Wording wording = wordingOf(message, body);
    message.t = wording.title;
    message.c = wording.sentence;
    // The parts are told apart by position alone: the team 5 and the company A give "5^A". An
    // empty part still keeps its place, so changing the order or number of parts changes the
    // link's meaning for whoever splits it.
    if (wording.link)
        message.hlk = wording.link->join('^');
    message.fd = false;
    return true;
}
