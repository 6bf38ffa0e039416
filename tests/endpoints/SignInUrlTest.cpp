#include "BuildSettings.h"
#include "endpoints/ServiceUrl.h"
#include "endpoints/Urls.h"
#include "support/EnvironmentFixture.h"

#include <QUrl>

// The library stores these addresses ready encoded. Here each is written in the clear and nested by a real encoder.

using namespace BuildSettings;
using namespace ServiceUrl;
using testing::ElementsAre;

namespace {

using SignInUrls = EnvironmentFixture;

QString nested(const QString& url)
{
    return QUrl::toPercentEncoding(url);
}

QString authorize(const QString& site, const QString& clientId)
{
    return site + "/ids/oauth20/authorize?client_id=" + clientId + "&response_type=code&redirect_uri=";
}

QString throughSso(const QString& passport, const char* ssoHost, const QString& application)
{
    return authorize(passport, "im_03") +
           nested(https(ssoHost, "/ids/login?oauth_provider=ImProvider&state=") + nested(application));
}

/// Matches the four addresses that the function makes from the environment's passport site and mail host.
template <typename Function>
auto areMailAddresses(Function url)
{
    return ElementsAre(url(https(HOST_PASSPORT_PRD), HOST_MAIL_PRD), url(https(HOST_PASSPORT_SIT), HOST_MAIL_SIT),
                       url(http(HOST_PASSPORT_PRE), HOST_MAIL_PRE), url(https(HOST_PASSPORT_PREXG), HOST_MAIL_PRE));
}

} // namespace

TEST_F(SignInUrls, WorkPlatformUsesTheSitHostsOutsideProduction)
{
    const auto auth = [](const QString& site) {
        return site + "/auth?targetUrl=" + nested(site + "/quenlo-work-pc/index.html#/chooseType");
    };
    const QString prd = throughSso(https(HOST_PASSPORT_PRD), HOST_SSO_PRD, auth(https(HOST_WORK_PLATFORM_PRD)));
    const QString test = throughSso(HOST_PASSPORT_SIT, HOST_SSO_SIT, auth(http(HOST_WORK_PLATFORM_SIT)));

    EXPECT_THAT(answers(getWorkPlatformLoginUrl),
                ElementsAre(prd, "https://" + test, "http://" + test, "https://" + test));
}

TEST_F(SignInUrls, CustomerServicePlatformIsNotEncoded)
{
    const QString url =
        "%1/ids/tool/authorize?redirect_uri=%1/ids/login?state=%2/imcsp-web/auth?targetUrl=%2/imcsp-web";

    EXPECT_THAT(answers(getCustomerServicePlatformLoginUrl),
                ElementsAre(url.arg(https(HOST_PASSPORT_PRD), https(HOST_CUSTOMER_SERVICE_PRD)),
                            url.arg(https(HOST_PASSPORT_SIT), https(HOST_CUSTOMER_SERVICE_SIT)),
                            url.arg(http(HOST_PASSPORT_PRE), http(HOST_CUSTOMER_SERVICE_PRE)),
                            url.arg(https(HOST_PASSPORT_PREXG), https(HOST_CUSTOMER_SERVICE_PREXG))));
}

TEST_F(SignInUrls, AdminConsolePagesBorrowDifferentHosts)
{
    const auto areLogins = [](const char* page, const char* preHost) {
        const auto url = [page](const QString& passport, const QString& console) {
            const QString auth = console + "/eadmin-web/auth?targetUrl=" + nested(console + page);
            return passport + "/ids/login?service=" + nested(auth) + "&loginTheme=eadmin-web";
        };
        return ElementsAre(url(https(HOST_PASSPORT_PRD), https(HOST_ADMIN_CONSOLE_PRD)),
                           url(https(HOST_PASSPORT_SIT), https(HOST_ADMIN_CONSOLE_SIT)),
                           url(http(HOST_PASSPORT_PRE), http(preHost)), url(https(HOST_PASSPORT_PREXG), http(preHost)));
    };

    EXPECT_THAT(answers(getAdminConsoleOrgLoginUrl),
                areLogins("/eadmin-web/vcard/getOrgMgmt.do", HOST_ADMIN_CONSOLE_SIT));
    EXPECT_THAT(answers(getAdminConsoleLoginUrl), areLogins("/eadmin-web/login/login.do", HOST_ADMIN_CONSOLE_PRE));
}

TEST_F(SignInUrls, HonorSiteIsTheSameInPreAndPrexg)
{
    const auto url = [](const char* passport, const char* site) {
        const QString auth = https(site, "/honor-web/auth?targetUrl=") + nested(https(site, "/#/"));
        return https(passport, "/ids/tool/authorize?redirect_uri=") +
               nested(https(passport, "/ids/login?state=") + nested(auth));
    };
    const QString prexg = url(HOST_PASSPORT_PREXG, HOST_HONOR_SITE_PREXG);

    EXPECT_THAT(answers(getHonorSiteLoginUrl), ElementsAre(url(HOST_PASSPORT_PRD, HOST_HONOR_SITE_PRD),
                                                           url(HOST_PASSPORT_SIT, HOST_HONOR_SITE_SIT), prexg, prexg));
}

TEST_F(SignInUrls, MailReturnsToItsCallbackPage)
{
    const auto url = [](const QString& passport, const char* mail) {
        const QString callback = https(mail, "/tqmweb-mail/velmoraImCallBack.htm");
        const QString state = callback + "&targetUrl=" + nested(callback);
        return authorize(passport, MAIL_CLIENT_ID) +
               nested(callback + "?oauth_provider=SsoProvider&clientType=1&state=" + nested(state));
    };

    EXPECT_THAT(answers(getMailLoginUrl), areMailAddresses(url));
}

TEST_F(SignInUrls, MailComposingHasLowerCaseEscapesAndTakesTheRecipients)
{
    const auto url = [](const QString& passport, const char* mail) {
        QString redirect =
            nested(https(mail, "/tqmweb-mail/velmoraImCallBack.htm?oauth_provider=SsoProvider&targetUrl=") +
                   https(mail, "&imUserIds=7001&clientType=1&draftType=IMDraft"));
        for (const QString escape : {"%3A", "%2F", "%3F", "%3D"})
            redirect.replace(escape, escape.toLower());
        return authorize(passport, MAIL_CLIENT_ID) + redirect;
    };

    EXPECT_THAT(answers([] { return getMailComposeLoginUrl().arg("7001"); }), areMailAddresses(url));
}

TEST_F(SignInUrls, MobilePassportReturnsToTheBindPage)
{
    const auto url = [](const QString& mobilePassport, const char* passport) {
        const QString bindPage = https(passport, "/ids/bind/loginSuccess?rememberMe=true&sourceType=pc");
        return authorize(mobilePassport, "im_01") +
               nested(https(passport, "/ids/login?oauth_provider=SopProvider&state=") + nested(bindPage));
    };

    EXPECT_THAT(answers(getMobilePassportBindLoginUrl),
                ElementsAre(url(https(HOST_MOBILE_PASSPORT_PRD), HOST_PASSPORT_PRD),
                            url(https(HOST_MOBILE_PASSPORT_SIT), HOST_PASSPORT_SIT),
                            url(http(HOST_MOBILE_PASSPORT_PRE), HOST_PASSPORT_PRE),
                            url(https(HOST_MOBILE_PASSPORT_PREXG), HOST_PASSPORT_PREXG)));
}

TEST_F(SignInUrls, DesignToolNeedsNoSignInInSit)
{
    const auto auth = [](const char* tool) {
        return http(tool, "/api/uedtool/auth?targetUrl=") + nested(http(tool, "/#/im/sendto?sessionId="));
    };

    EXPECT_THAT(answers(getDesignToolSendToLoginUrl),
                ElementsAre(throughSso(https(HOST_PASSPORT_PRD), HOST_SSO_PRD, auth(HOST_DESIGN_TOOL_PRD)),
                            http(HOST_DESIGN_TOOL_SIT, "/#/im/sendto"),
                            throughSso(http(HOST_PASSPORT_PRE), HOST_SSO_PRE, auth(HOST_DESIGN_TOOL_PRE)),
                            throughSso(https(HOST_PASSPORT_PREXG), HOST_SSO_PREXG, auth(HOST_DESIGN_TOOL_PRE))));
}
