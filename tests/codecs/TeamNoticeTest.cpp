/*
 * Checks the Chinese sentences, titles and links that a service message builds from team notices
 * of kinds 20 to 37. The wording depends on whether the company codes in a notice equal the
 * signed-in user's, which the fixture sets to "ours". body makes a notice whose values are the key
 * names themselves, so an expected sentence shows directly which key went where. notice reads such
 * a body into a record with leftovers, which reveals what reading clears and what it keeps.
 */
#include "Reading.h"
#include "records/FriendData.h"
#include "records/ServiceMsgContent.h"
#include "support/ContextFixture.h"

namespace {

class TeamNotice : public ContextFixture
{
protected:
    TeamNotice()
    {
        // cc, ccc and scc are compared with this code; the account number 007 is compared with
        // sec, to tell whether the user shared the code in kind 35.
        context().getCurrentUser()->userCode = "ours";
        MyProfileData profile;
        profile.vcardInfo.accountno = "007";
        context().setMyProfile(profile);
    }

    /// A notice in which each key holds its own name, or the given word, but for the changes, given as "key=value
    /// key=value".
    static QString body(int kind, const QString& changes = {}, const char* word = nullptr)
    {
        // The changes are applied after the defaults and therefore win. "cec=" sets an empty text
        // and does not remove the key. A value cannot contain a blank, because blanks separate the
        // changes. The kind is set last, as a number.
        Json::Value body;
        for (const char* key : {"uid",  "nn",   "cc", "cn", "vti", "vtn", "cuid", "cec", "cr",  "ccc", "ccn",
                                "uuid", "info", "id", "mb", "ec",  "scc", "snn",  "smb", "sec", "scn"})
            body[key] = word ? word : key;
        for (const QString& change : changes.split(' ', Qt::SkipEmptyParts))
            body[change.section('=', 0, 0).toStdString()] = json::string(change.section('=', 1));
        body["tp"] = kind;
        return json::compact(body);
    }

    static ServiceMsgContent notice(int kind, const QString& changes = {})
    {
        ServiceMsgContent message;
        // These values stand for an earlier message. A notice without a title clears t, while one
        // without a link normally leaves hlk at "old".
        message.t = "old";
        message.hlk = "old";
        message.fd = true;
        message.fromJson(body(kind, changes));
        return message;
    }
};

} // namespace

TEST_F(TeamNotice, ReadsAsItConcernsTheSignedInUser)
{
    // The row with "%1%2" makes sure that placeholders inside a name are not filled in by a later
    // substitution. Kind 23 with both codes "ours" is the exception among the notices without a
    // title: its link becomes empty instead of staying "old". In kinds 34 and 35 a person from the
    // user's own company is shown with ec or sec, anyone else with mb or smb.
    const struct
    {
        int kind;
        const char* changes;
        const char* titleSentenceLink;
    } cases[] = {
        {20, "ccc=ours", "虚拟团队申请|cr(cec)申请创建vtn。|vti^ours^uid"},
        {20, "ccc=ours cec=", "虚拟团队申请|cr申请创建vtn。|vti^ours^uid"},
        {20, "ccn=%1%2", "虚拟团队邀请|%1%2的cr邀请您企业的nn加入vtn。|vti^ccc^uid"},
        {21, "ccc=ours", "|您创建vtn的申请已经被本企业管理员拒绝。|old"},
        {21, "", "|您邀请cn的nn加入vtn的申请已经被该企业管理员拒绝。|old"},
        {22, "", "|您创建\"vtn\"的申请已经被本企业管理员拒绝。|old"},
        {23, "",
         "虚拟团队通知|您邀请cn的nn加入vtn的申请已经被该企业管理员审核通过，快去通讯录-虚拟团队看看吧。|vti^ccc"},
        {23, "cc=ours",
         "虚拟团队通知|ccn的cr邀请您加入vtn的申请已经被本企业管理员审核通过，快去通讯录-虚拟团队看看吧。|vti^ccc"},
        {23, "cc=ours ccc=ours", "|您创建vtn的申请已经被本企业管理员审核通过。|"},
        {24, "cc=ours", "虚拟团队邀请|nn(cec)邀请您加入vtn|vti^ours^uid"},
        {24, "", "虚拟团队邀请|cn的nn邀请您加入vtn|vti^cc^uid"},
        {25, "", "|您邀请ccn的nn加入vtn的申请已经被拒绝。|old"},
        {25, "ccc=ours", "|您邀请nn加入vtn的申请已经被拒绝。|old"},
        {25, "ccc=", "|您邀请nn加入vtn的申请已经被拒绝。|old"},
        {26, "", "|您已被移出vtn|old"},
        {27, "cc=", "|nn退出了vtn|old"},
        {27, "", "|cn的nn退出了vtn|old"},
        {28, "", "|vtn已解散！|old"},
        {29, "", "虚拟团队通知|您已被nn添加到vtn虚拟团队，快去通讯录-虚拟团队看看吧。|vti^ccc"},
        {30, "", "虚拟团队通知|nn同意加入vtn，快去通讯录-虚拟团队看看吧。|vti^ccc"},
        {31, "", "|nn已将vtn管理权限转移给您。|old"},
        {32, "", "|nn已将您设为vtn的管理员，您可以去通讯录—虚拟团队添加或删除成员。|old"},
        {33, "", "|nn已取消您在vtn的管理权限。|old"},
        {34, "cc=", "虚拟团队申请|nn(mb)申请加入vtn|vti^^uid^uuid^nn(mb)申请加入vtn^info^id"},
        {34, "cc=ours", "虚拟团队申请|nn(ec)申请加入vtn|vti^ours^uid^uuid^nn(ec)申请加入vtn^info^id"},
        {34, "", "虚拟团队申请|cn的nn(mb)申请加入vtn|vti^cc^uid^uuid^cn的nn(mb)申请加入vtn^info^id"},
        {35, "", "|cn企业的nn(mb)通过扫描scn企业snn(smb)分享的二维码加入\"vtn\"虚拟团队|old"},
        {35, "cc= scc=", "|nn(mb)通过扫描snn(smb)分享的二维码加入\"vtn\"虚拟团队|old"},
        {35, "cc=ours scc=ours", "|nn(ec)通过扫描snn(sec)分享的二维码加入\"vtn\"虚拟团队|old"},
        {35, "cc=ours scc=ours sec=007", "|nn(ec)通过扫描我分享的二维码加入\"vtn\"虚拟团队|old"},
        {36, "", "虚拟团队通知|您加入\"vtn虚拟团队\"的申请已经审核通过，快去通讯录-虚拟团队去查看吧！|vti"},
        {37, "", "|您加入\"vtn虚拟团队\"的申请已经被管理员拒绝|old"},
    };
    for (const auto& [kind, changes, expected] : cases) {
        const ServiceMsgContent message = notice(kind, changes);
        EXPECT_EQ(message.t + '|' + message.c + '|' + message.hlk, expected) << kind << ' ' << changes;
        EXPECT_FALSE(message.fd);
    }
}

TEST_F(TeamNotice, FillsOnlyTheFieldsOfItsKind)
{
    // Kind 24 moves nn, cc and cn to cr, ccc and ccn and leaves the sources empty. au arrives as
    // text and becomes a number.
    const ServiceMsgContent m = notice(24, "au=5");
    EXPECT_EQ(std::tie(m.cr, m.ccc, m.ccn, m.au), std::tuple("nn", "cc", "cn", 5));
    EXPECT_EQ(m.nn + m.cc + m.cn + m.cuid, "");

    EXPECT_EQ(notice(34).cn, "cn");
    // The company name is dropped when the applicant belongs to the user's own company.
    EXPECT_EQ(notice(34, "cc=ours").cn, "");
}

TEST_F(TeamNotice, ReadIntoAnyRecordGivesTheSameWords)
{
    for (int kind = 20; kind <= 37; ++kind) {
        for (const char* changes : {"", "cc=ours ccc=ours"}) {
            const ServiceMsgContent fresh = notice(kind, changes);
            ServiceMsgContent used;
            // Fills the record with a notice whose every value is "earlier", so a field that the
            // next read fails to reset would show up in its sentence. That read also sets a link
            // of its own, which is why hlk is put back to the value that notice starts from.
            used.fromJson(body(20, {}, "earlier"));
            used.hlk = "old"; // A kind without a link keeps the one before.
            used.fromJson(body(kind, changes));
            EXPECT_EQ(used.t + '|' + used.c + '|' + used.hlk, fresh.t + '|' + fresh.c + '|' + fresh.hlk)
                << kind << ' ' << changes;
        }
    }
}
