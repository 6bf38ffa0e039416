#include "facade/QVWrapper.h"

#include "BuildSettings.h"
#include "facade/RecordingAnalytics.h"
#include "support/Testing.h"

#include <QProcess>

#include <future>

using Call = RecordingAnalytics::Call;
using testing::ElementsAre;

namespace {

/// Makes every forwarding call once, Exit first, and collects the answers.
std::vector<int> forwardEverything()
{
    QVWrapper& facade = QVWrapper::getInstance();
    return {facade.Exit(),
            facade.StartReport("a", "b"),
            facade.EndReport(QString()),
            facade.VisitReport("a", "b", "页面"),
            facade.ClickReport("群聊设置", "b", "c", "d", "e😀f"),
            facade.PlayReport("a", "b"),
            facade.RealTimePlayReport("a", "b"),
            facade.LoginReport("a", "b"),
            facade.IsTrustUpLoad()};
}

} // namespace

TEST(Facade, RefusesEverythingUntilInitialised)
{
    EXPECT_THAT(forwardEverything(), testing::Each(-1));
    EXPECT_THAT(analytics.calls, testing::IsEmpty());
}

// The texts go in GBK, as the library is told, whatever the locale; what GBK lacks becomes "?".
TEST(Facade, ForwardsArgumentsAndAnswersEvenAfterExit)
{
    ASSERT_EQ(QVWrapper::getInstance().InitQVLib(EnvironmentType::SIT), 0);
    analytics.answers = {{"qvExit", 3}, {"qvClickReport", 7}, {"qvIsTrustUpLoad", 1}};

    EXPECT_THAT(forwardEverything(), ElementsAre(3, 0, 0, 0, 7, 0, 0, 0, 1));
    EXPECT_EQ(analytics.calls,
              (std::vector<Call>{{"qvSetEnviroment", "SIT", "GBK"},
                                 {"qvInit", BuildSettings::ANALYTICS_APP_KEY, ""},
                                 {"qvExit"},
                                 {"qvStartReport", "a", "b"},
                                 {"qvEndReport", ""},
                                 {"qvVisitReport", "a", "b", "\xD2\xB3\xC3\xE6"},
                                 {"qvClickReport", "\xC8\xBA\xC1\xC4\xC9\xE8\xD6\xC3", "b", "c", "d", "e?f"},
                                 {"qvPlayReport", "a", "b"},
                                 {"qvRealTimePlayReport", "a", "b"},
                                 {"qvLoginReport", "a", "a", "b", ""},
                                 {"qvIsTrustUpLoad"}}));
}

TEST(Facade, FailedInitialisationCanBeRepeatedWithAnyEnvironment)
{
    QVWrapper& facade = QVWrapper::getInstance();
    analytics.answers = {{"qvSetEnviroment", 5}};
    for (const auto& [value, name] : {std::pair{0, "PRD"}, {2, "PRE"}, {3, "PREXG"}, {7, "PRD"}, {-1, "PRD"}}) {
        analytics.calls.clear();
        EXPECT_EQ(facade.InitQVLib(static_cast<EnvironmentType::eEnvironmentType>(value)), 5);
        EXPECT_THAT(analytics.calls, ElementsAre(Call{"qvSetEnviroment", name, "GBK"}));
    }

    analytics.answers = {{"qvInit", 6}};
    EXPECT_EQ(facade.InitQVLib(EnvironmentType::PRD), 6);
    EXPECT_FALSE(facade.IsQvInitialized());

    analytics.answers.clear();
    EXPECT_EQ(facade.InitQVLib(EnvironmentType::PRD), 0);
    EXPECT_TRUE(facade.IsQvInitialized());
}

TEST(Facade, OnlyOneOfManyThreadsInitialises)
{
    std::vector<std::future<int>> attempts(16);
    for (auto& attempt : attempts)
        attempt =
            std::async(std::launch::async, [] { return QVWrapper::getInstance().InitQVLib(EnvironmentType::PRD); });

    int refused = 0;
    for (auto& attempt : attempts)
        refused += attempt.get() == -1;
    EXPECT_EQ(refused, 15);
    EXPECT_EQ(analytics.calls.size(), 2U);
}

TEST(Facade, IsAllThatTheSharedLibraryExports)
{
    QProcess nm;
    nm.start(NM, {"-DC", "--defined-only", FACADE_LIBRARY});
    ASSERT_TRUE(nm.waitForFinished());

    const QStringList symbols = QString(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(symbols.filter("QVWrapper::InitQVLib").size(), 1);
    EXPECT_EQ(symbols.filter(" QVWrapper::"), symbols);
}
