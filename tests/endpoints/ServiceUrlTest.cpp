#include "endpoints/ServiceUrl.h"

#include "BuildSettings.h"
#include "endpoints/Urls.h"
#include "support/EnvironmentFixture.h"

#include <QRegularExpression>

#include <future>

using namespace BuildSettings;
using namespace ServiceUrl;
using testing::Each;
using testing::ElementsAre;

namespace {

using ServiceUrls = EnvironmentFixture;
using Getter = QString (*)();
using Four = std::array<const char*, 4>;

constexpr Four kMessaging{HOST_MESSAGING_PRD, HOST_MESSAGING_SIT, HOST_MESSAGING_PRE, HOST_MESSAGING_PREXG};

const std::pair<QString, Getter> kGetters[] = {
#define VELMORA_URL(getter, ...) {#getter, getter},
#define VELMORA_URL_IGNORING_ARGUMENT(getter, ...) {#getter, [] { return getter("ignored"); }},
#include "endpoints/UrlList.h"
};

QList<QString> urls(const char* schemeCode, const Four& hosts, const QString& path)
{
    QList<QString> all;
    for (size_t i = 0; i < hosts.size(); ++i)
        all.append(schemeCode[i] == 'S' ? https(hosts[i], path) : http(hosts[i], path));
    return all;
}

auto action(const char* key)
{
    return [key] { return getLiveMeetingUrl(key); };
}

/// "/center/friend/search.do" gives "getFriendSearchUrl".
QString getterNameOf(const QString& centrePath)
{
    QString label;
    for (const QString& word : centrePath.section('.', 0, 0).split('/', Qt::SkipEmptyParts).mid(1))
        label += word.left(1).toUpper() + word.mid(1);
    return "get" + label + "Url";
}

} // namespace

TEST_F(ServiceUrls, EveryCentreGetterAnswersTheActionThatItIsNamedFor)
{
    const QRegularExpression centre("^https?://[^/]+(/center/.*)");
    int actions = 0;
    for (const auto& [name, getter] : kGetters) {
        const QString path = centre.match(getter()).captured(1);
        if (path.isEmpty())
            continue;
        ++actions;
        EXPECT_EQ(getterNameOf(path), name);
    }
    EXPECT_EQ(actions, 291);
}

TEST_F(ServiceUrls, AnUnknownEnvironmentCountsAsPrd)
{
    for (const auto& [name, getter] : kGetters) {
        const QString prd = answers(getter).first();
        for (const int unknown : {-1, 4}) {
            useEnvironment(unknown);
            EXPECT_EQ(getter(), prd) << name;
        }
    }
}

TEST_F(ServiceUrls, SchemesFollowTheEndpointAndPathsStayAsTheyAre)
{
    const std::tuple<Getter, const char*, const char*> cases[] = {
        {getFriendAddFriendRequestUrl, "SSPS", "/center/friend/addFriendRequest.do"},
        {getTodoCreateRoomToDoUrl, "SSSS", "/center/todo/createRoomToDo.do"},
        {getLaterCreateUrl, "PPPP", "/center/later/create.do"},
        {getLabelGetUserLabelUrl, "SPPS", "/center/label/getUserLabel.do"},
        {getAuthUrl, "SSPP", "/center/auth"},
        {getLivev2UploadReplayUrl, "SPPP", "/center/livev2/uploadReplay.do?roomId=%1"},
        {getRosterBatchCreateRosterItemUrl, "SSPS", "/center/roster//batchCreateRosterItem.do"},
        {getCloudSearchUrl2, "SSPS", "/center/cloud/search.do"},
        {getResVipStarPcUrl, "PPPP", "/res/vipStarPc/index.html#/"},
    };
    for (const auto& [getter, schemeCode, path] : cases)
        EXPECT_EQ(answers(getter), urls(schemeCode, kMessaging, path));
}

TEST_F(ServiceUrls, SomeEndpointsBorrowAnotherEnvironmentsHost)
{
    const auto everywhere = [](const char* host) { return Four{host, host, host, host}; };

    EXPECT_EQ(answers(getSsoLoginUrl),
              urls("SSPS", {HOST_SSO_PRD, HOST_SSO_PRE, HOST_SSO_PRE, HOST_SSO_PREXG}, "/ids/login"));
    EXPECT_EQ(answers(getPortalHomeUrl),
              urls("SPPP", {HOST_PORTAL_PRD, HOST_PORTAL_SIT, HOST_PORTAL_PRE, HOST_PORTAL_PRE},
                   "/ewpMobile/index.html#/portal"));
    EXPECT_EQ(answers(getBeaconPerfUrl),
              urls("SSPS", {HOST_BEACON_PRD, HOST_BEACON_PREXG, HOST_BEACON_PRE, HOST_BEACON_PREXG}, "/perfSDK.gif"));
    EXPECT_EQ(answers(getBeaconHttpSamplingUrl),
              urls("SSPS", {HOST_BEACON_PRD, HOST_BEACON_PREXG, HOST_SAMPLING_BEACON_PRE, HOST_SAMPLING_BEACON_PREXG},
                   "/httpSampling.gif"));
    EXPECT_EQ(answers(getClientWebDownloadUrl).last(), http(HOST_CLIENT_WEB_PRE, "/qldownload.html"));
    EXPECT_EQ(answers(getClientWebPluginUpdatesUrl),
              urls("SSPS", everywhere(HOST_CLIENT_WEB_PRD), "/updates/PC/plugin"));
    EXPECT_EQ(answers(getObjectStoragePortalUrl),
              urls("PPPP", everywhere(HOST_OBJECT_STORAGE_PRD), "/quenlo/im_portal"));
    EXPECT_EQ(answers([] { return getOaSiteUrl("ignored"); }), urls("SSPS", everywhere(HOST_OA_SITE_PRD), ""));
}

TEST_F(ServiceUrls, TwoPathsHaveAnExtraSlashInSit)
{
    const QString page = "/execute/newCalendarForPC.htm?roomName=%1&imUserIds=%2";
    EXPECT_THAT(answers(getCalendarNewCalendarForPcUrl),
                ElementsAre(https(HOST_CALENDAR_PRD, "/calendar" + page), https(HOST_CALENDAR_SIT, "/calendar/" + page),
                            http(HOST_CALENDAR_PRE, "/calendar" + page), http(HOST_CALENDAR_PRE, "/calendar" + page)));
    EXPECT_THAT(answers(getDesignToolUrl), ElementsAre(https(HOST_DESIGN_TOOL_PRD), http(HOST_DESIGN_TOOL_SIT, "/"),
                                                       http(HOST_DESIGN_TOOL_PRE), http(HOST_DESIGN_TOOL_PRE)));
}

TEST_F(ServiceUrls, TheFixedObjectIsSignedFromTheBuildSettings)
{
    const QString path = ":80/quenlo/imsrvPxoss/%1.txt?PXOSSAccessKeyId=%2&Expires=%3&Signature=%4&salAccessKeyId=0";
    const QString prd =
        path.arg(FIXED_OBJECT_NAME_PRD, FIXED_OBJECT_KEY_ID_PRD, FIXED_OBJECT_EXPIRY_PRD, FIXED_OBJECT_SIGNATURE_PRD);
    const QString test = path.arg(FIXED_OBJECT_NAME_TEST, FIXED_OBJECT_KEY_ID_TEST, FIXED_OBJECT_EXPIRY_TEST,
                                  FIXED_OBJECT_SIGNATURE_TEST);

    EXPECT_THAT(answers(getObjectStorageFixedObjectUrl),
                ElementsAre(https(HOST_OBJECT_STORAGE_PRD, prd), https(HOST_OBJECT_STORAGE_TEST, test),
                            http(HOST_OBJECT_STORAGE_TEST, test), https(HOST_OBJECT_STORAGE_TEST, test)));
}

TEST_F(ServiceUrls, FourValuesAreNoUrls)
{
    EXPECT_THAT(answers(getScreenShareHost), ElementsAre(HOST_SCREEN_SHARE_PRD, HOST_SCREEN_SHARE_SIT,
                                                         HOST_SCREEN_SHARE_PRE, HOST_SCREEN_SHARE_PREXG));
    EXPECT_THAT(answers(getScreenSharePort), ElementsAre(80, 80, 9998, 9998));
    EXPECT_THAT(answers(getAppServerPort), Each(80));
    EXPECT_THAT(answers(getOauthClientId), Each("im_01"));
}

TEST_F(ServiceUrls, LiveAndMeetingActionsAreFoundByTheirExactKey)
{
    EXPECT_EQ(answers(action("LIVE_CREATE_ROOM")), urls("PPPP", kMessaging, "/center/livev2/create.do"));
    EXPECT_EQ(answers(action("LIVE_ANSER_QUESTION")), urls("SPPP", kMessaging, "/center/livev2/answerQuestion.do"));

    const QString shareLink = "/center/meeting/book/getShareLink.do";
    EXPECT_THAT(answers(action("MEETING_GET_SHARE_LINK")),
                ElementsAre(http(HOST_MESSAGING_PRD, shareLink), http(HOST_MESSAGING_SIT, shareLink),
                            http(HOST_MESSAGING_PRE, shareLink + 's'), http(HOST_MESSAGING_PREXG, shareLink + 's')));

    for (const char* unknown : {"", "live_create_room", " LIVE_CREATE_ROOM", "LIVE_ANSWER_QUESTION"})
        EXPECT_EQ(getLiveMeetingUrl(unknown), "") << unknown;
}

TEST(ServiceUrlsWithoutContext, ConcurrentFirstCallsShareThePrdText)
{
    const std::pair<Getter, QString> cases[] = {
        {getHandshakeUrl, https(HOST_MESSAGING_PRD, "/center/handshake.do")},
        {[] { return getLiveMeetingUrl("LIVE_GIVE_LIKE"); }, http(HOST_MESSAGING_PRD, "/center/livev2/giveLike.do")}};

    for (const auto& [getter, expected] : cases) {
        std::array<std::future<QString>, 8> calls;
        for (auto& call : calls)
            call = std::async(std::launch::async, getter);
        for (auto& call : calls) {
            const QString url = call.get();
            EXPECT_EQ(url, expected);
            EXPECT_TRUE(url.isSharedWith(getter()));
        }
    }
}
