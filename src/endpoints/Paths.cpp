#include "endpoints/Paths.h"

#include "BuildSettings.h"
#include "endpoints/Hosts.h"

using namespace BuildSettings;

namespace endpoints {
namespace {

/// Asks the passport for an OAuth code; the encoded address that receives it follows.
Texts authorize(const char* clientId)
{
    return Texts("/ids/oauth20/authorize?client_id=") + clientId + "&response_type=code&redirect_uri=";
}

/// Continues through single sign-on; the twice-encoded address of the application follows.
Texts throughSso(const Literals& ssoHosts)
{
    return authorize("im_03") + "https%3A%2F%2F" + ssoHosts + "%2Fids%2Flogin%3Foauth_provider%3DImProvider%26state%3D";
}

Texts intoAdminConsole(const Literals& hosts, const char* twiceEncodedPage)
{
    const Texts auth = SSPP + "%3A%2F%2F" + hosts + "%2Feadmin-web%2Fauth%3FtargetUrl%3D";
    const Texts target = SSPP + "%253A%252F%252F" + hosts + "%252Feadmin-web" + twiceEncodedPage;
    return "/ids/login?service=" + auth + target + "&loginTheme=eadmin-web";
}

Texts prdOrTest(const char* prd, const char* test)
{
    return {prd, test, test, test};
}

} // namespace

Texts workPlatformLoginPath()
{
    const Texts auth = SPPP + "%253A%252F%252F" + kWorkPlatform + "%252Fauth%253FtargetUrl%253D";
    const Texts target = SPPP + "%25253A%25252F%25252F" + kWorkPlatform +
                         "%25252Fquenlo-work-pc%25252Findex.html%252523%25252FchooseType";
    return throughSso(kSsoOfWorkPlatform) + auth + target;
}

Texts customerServicePlatformLoginPath()
{
    const Texts login = SSPS + "://" + kPassport + "/ids/login?state=";
    const Texts platform = SSPS + "://" + kCustomerService + "/imcsp-web";
    return "/ids/tool/authorize?redirect_uri=" + login + platform + "/auth?targetUrl=" + platform;
}

Texts adminConsoleOrgLoginPath()
{
    return intoAdminConsole(kAdminConsoleOfOrgLogin, "%252Fvcard%252FgetOrgMgmt.do");
}

Texts adminConsoleLoginPath()
{
    return intoAdminConsole(kAdminConsole, "%252Flogin%252Flogin.do");
}

Texts honorSiteLoginPath()
{
    const Texts login = "https%3A%2F%2F" + kPassportOfHonorSite + "%2Fids%2Flogin%3Fstate%3D";
    const Texts auth = "https%253A%252F%252F" + kHonorSite + "%252Fhonor-web%252Fauth%253FtargetUrl%253D";
    const Texts target = "https%25253A%25252F%25252F" + kHonorSite + "%25252F%252523%25252F";
    return "/ids/tool/authorize?redirect_uri=" + login + auth + target;
}

Texts mailComposeLoginPath()
{
    const Texts site = "https%3a%2f%2f" + kMail;
    const Texts callback = site + "%2ftqmweb-mail%2fvelmoraImCallBack.htm%3foauth_provider%3dSsoProvider";
    return authorize(MAIL_CLIENT_ID) + callback + "%26targetUrl%3d" + site +
           "%26imUserIds%3d%1%26clientType%3d1%26draftType%3dIMDraft";
}

Texts mailLoginPath()
{
    const Texts callback =
        "https%3A%2F%2F" + kMail + "%2Ftqmweb-mail%2FvelmoraImCallBack.htm%3Foauth_provider%3DSsoProvider";
    const Texts state = "https%253A%252F%252F" + kMail + "%252Ftqmweb-mail%252FvelmoraImCallBack.htm";
    const Texts target = "https%25253A%25252F%25252F" + kMail + "%25252Ftqmweb-mail%25252FvelmoraImCallBack.htm";
    return authorize(MAIL_CLIENT_ID) + callback + "%26clientType%3D1%26state%3D" + state + "%2526targetUrl%253D" +
           target;
}

Texts mobilePassportBindLoginPath()
{
    const Texts login = "https%3A%2F%2F" + kPassport + "%2Fids%2Flogin%3Foauth_provider%3DSopProvider%26state%3D";
    const Texts bindPage = "https%253A%252F%252F" + kPassport +
                           "%252Fids%252Fbind%252FloginSuccess%253FrememberMe%253Dtrue%2526sourceType%253Dpc";
    return authorize(kOauthClientId) + login + bindPage;
}

Texts designToolSendToLoginPath()
{
    const Texts auth =
        "http%253A%252F%252F" + kDesignToolWithoutPrexg + "%252Fapi%252Fuedtool%252Fauth%253FtargetUrl%253D";
    const Texts target = "http%25253A%25252F%25252F" + kDesignToolWithoutPrexg +
                         "%25252F%252523%25252Fim%25252Fsendto%25253FsessionId%25253D";
    Texts path = throughSso(kSso) + auth + target;
    path.sit = "/#/im/sendto";
    return path;
}

Texts newCalendarPath()
{
    return "/calendar" + Literals{"/", "//", "/", "/"} + "execute/newCalendarForPC.htm?roomName=%1&imUserIds=%2";
}

Texts designToolRootPath()
{
    return {"", "/", "", ""};
}

Texts fixedObjectPath()
{
    const Texts name = prdOrTest(FIXED_OBJECT_NAME_PRD, FIXED_OBJECT_NAME_TEST);
    const Texts keyId = prdOrTest(FIXED_OBJECT_KEY_ID_PRD, FIXED_OBJECT_KEY_ID_TEST);
    const Texts expiry = prdOrTest(FIXED_OBJECT_EXPIRY_PRD, FIXED_OBJECT_EXPIRY_TEST);
    const Texts signature = prdOrTest(FIXED_OBJECT_SIGNATURE_PRD, FIXED_OBJECT_SIGNATURE_TEST);
    return ":80/quenlo/imsrvPxoss/" + name + ".txt?PXOSSAccessKeyId=" + keyId + "&Expires=" + expiry +
           "&Signature=" + signature + "&salAccessKeyId=0";
}

Texts meetingShareLinkPath()
{
    return "/center/meeting/book/getShareLink" + Literals{".do", ".do", ".dos", ".dos"};
}

} // namespace endpoints
