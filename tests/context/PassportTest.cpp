/*
 * Checks how the login credentials are kept, logged and put into requests. The fixture fills a
 * login server with three values, and the tests then change it, trigger its notices or let the
 * context build a request from it. The context knows the login server only after
 * setPassportLoginServer.
 */
#include "context/PassportLoginServer.h"
#include "support/ContextFixture.h"

#include <QNetworkRequest>

using testing::ElementsAre;

class Passport : public ContextFixture
{
protected:
    Passport()
    {
        // The three values share the word "secret", so that one filter finds any of them in the
        // log.
        passport.setAuthID("secret-auth");
        passport.setIdsR("secret-ids");
        passport.setTGC("secret-tgc");
    }

    CPassportLoginServer passport;
};

TEST_F(Passport, CredentialsCannotBeCleared)
{
    // An empty value is ignored and the earlier one stays.
    passport.setAuthID("");
    passport.setIdsR("");
    passport.setTGC("");
    EXPECT_THAT((QStringList{passport.getAuthID(), passport.getIdsR(), passport.getTGC()}),
                ElementsAre("secret-auth", "secret-ids", "secret-tgc"));
}

TEST_F(Passport, RefreshAndExpiryOnlyLogAndNameNoCredential)
{
    int announced = 0;
    QObject::connect(&passport, &CPassportLoginServer::signal_UserOverdue, [&] { ++announced; });
    passport.ManualRefreshAuthID();
    passport.UserOverdue();
    // Both calls only write a log line; the signal comes from emitUserOverdue alone.
    EXPECT_EQ(announced, 0);
    passport.emitUserOverdue();
    EXPECT_EQ(announced, 1);

    const QStringList lines = logLines().filter("[DEBUG][PassportLoginServer.cpp:");
    // The first line was logged before the refresh. Its text is left open, but it is searched for
    // credentials like the others.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].endsWith("]: CPassportLoginServer::ManualRefreshAuthID return direct."));
    EXPECT_TRUE(lines[2].endsWith("]: CPassportLoginServer::UserOverdue return direct."));
    EXPECT_THAT(lines.filter("secret"), testing::IsEmpty());
}

TEST_F(Passport, AuthenticatedRequestCarriesTheAuthIdAsItsOnlyCookie)
{
    context().setPassportLoginServer(&passport);
    QNetworkRequest request(QUrl("https://im.example/a.do?x=1"));
    request.setRawHeader("Authorization", "Basic abc");
    request.setRawHeader("Content-Type", "text/plain");
    request.setRawHeader("Cookie", "other=1");
    request.setPriority(QNetworkRequest::HighPriority);

    // The result is built anew rather than copied whole: Authorization is left out, the old cookie
    // is replaced instead of extended, and the high priority falls back to normal.
    const QNetworkRequest built = context().createAuthRequest(request);
    EXPECT_EQ(built.url(), request.url());
    EXPECT_THAT(built.rawHeaderList(), ElementsAre("Content-Type", "Cookie"));
    EXPECT_EQ(built.rawHeader("Cookie"), "imAuthId=secret-auth");
    EXPECT_TRUE(built.attribute(QNetworkRequest::Http2AllowedAttribute).toBool());
    EXPECT_EQ(built.priority(), QNetworkRequest::NormalPriority);
}

TEST_F(Passport, WithoutOneTheCookieIsEmptyAndAnotherSpellingOfAuthorizationStays)
{
    // The context was given no login server here, so the cookie's value is empty although the
    // fixture's own server has one.
    QNetworkRequest request;
    request.setRawHeader("authorization", "kept");

    const QNetworkRequest built = context().createAuthRequest(request);
    EXPECT_EQ(built.rawHeader("Cookie"), "imAuthId=");
    // The header is left out only when spelled "Authorization", as the comparison heeds case.
    EXPECT_EQ(built.rawHeader("authorization"), "kept");
}
