// Several host processes on one installation at once: a user who starts the client twice, or two users of one machine.
#include "support/AccountFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <memory>
#include <vector>

using testing::Each;
using testing::Eq;
using testing::IsEmpty;

namespace {

/// Starts the helper once for each list of arguments, lets them all begin at the same moment, and answers what each
/// printed after it was ready.
QStringList runTogether(const std::vector<QStringList>& argumentLists)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList& arguments : argumentLists) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(OPEN_AT_ONCE, arguments);
    }
    for (const auto& process : processes) {
        while (!process->canReadLine() && process->waitForReadyRead(-1)) {
        }
        EXPECT_EQ(process->readLine().trimmed(), "ready");
    }
    for (const auto& process : processes)
        process->write("go\n");
    QStringList answers;
    for (const auto& process : processes) {
        process->waitForFinished(-1);
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        answers.append(QString::fromUtf8(process->readAllStandardOutput()).trimmed());
    }
    return answers;
}

/// The ERROR entries of a helper's log.
QStringList errorsOf(const QString& name)
{
    QFile log(QDir::home().filePath(name + ".log"));
    log.open(QIODevice::ReadOnly | QIODevice::Text);
    return QString::fromUtf8(log.readAll()).split('\n').filter("][ERROR]");
}

} // namespace

class OneInstallation : public ClosedAccountFixture
{
};

TEST_F(OneInstallation, ProcessesOpeningANewUserFileAtOnceAllHaveItsTable)
{
    for (int round = 0; round < 20; ++round) {
        QFile::remove(CommonFun::getEnvDataFolder() + "/UserInfo.db");
        const QStringList answers = runTogether({{"users", "a"}, {"users", "b"}, {"users", "c"}});
        EXPECT_THAT(answers, Each(Eq("true"))) << "round " << round;
    }
}

TEST_F(OneInstallation, ProcessesOpeningANewOrACutShortAccountAtOnceSeedItOnceAndLogNothing)
{
    // Eight at once, so that most rounds have one process find a table made by another after it read the list.
    const QStringList names{"a", "b", "c", "d", "e", "f", "g", "h"};
    std::vector<QStringList> argumentLists;
    for (const QString& name : names)
        argumentLists.push_back({"account", name});
    for (int round = 0; round < 10; ++round) {
        // A new account, or every other round the account of the round before, with its tables but without their
        // first rows, as a sign-in cut short between the two leaves it.
        if (round % 2 == 0) {
            QDir(baseFolder() + "/me").removeRecursively();
        } else {
            prepareFile(accountFile("basicInfo.db"), {"DELETE FROM cloudimgversion", "DELETE FROM promotionimgversion",
                                                      "DELETE FROM myconcernjidlist", "DELETE FROM dingmsglasttime"});
            prepareFile(accountFile("sessionManager.db"), {"DELETE FROM last_time"});
        }
        for (const QString& name : names)
            QFile::remove(QDir::home().filePath(name + ".log"));
        const QStringList answers = runTogether(argumentLists);
        EXPECT_THAT(answers, Each(Eq("true"))) << "round " << round;
        for (const QString& name : names)
            EXPECT_THAT(errorsOf(name), IsEmpty()) << "round " << round << ", process " << name.toStdString();
        EXPECT_THAT(queryFile(accountFile("basicInfo.db"),
                              "SELECT (SELECT count(*) FROM cloudimgversion) || (SELECT count(*) FROM "
                              "promotionimgversion) || (SELECT count(*) FROM myconcernjidlist) || (SELECT count(*) "
                              "FROM dingmsglasttime)"),
                    testing::ElementsAre("1111"));
        EXPECT_THAT(queryFile(accountFile("sessionManager.db"), "SELECT * FROM last_time"),
                    testing::ElementsAre("all_session|"));
    }
}

TEST_F(OneInstallation, ProcessesRollingOneLogLoseNoEntry)
{
    constexpr int kEntries = 20000;
    const QString path = QDir::home().filePath("shared.log");
    const QStringList answers = runTogether({{"log", "a", path, QString::number(kEntries)},
                                             {"log", "b", path, QString::number(kEntries)},
                                             {"log", "c", path, QString::number(kEntries)}});
    EXPECT_THAT(answers, Each(Eq("done")));

    QStringList entries;
    const QStringList copies = QDir::home().entryList({"shared.log*"}, QDir::Files);
    EXPECT_GT(copies.size(), 20); // Each process rolled the file many times.
    for (const QString& copy : copies) {
        QFile file(QDir::home().filePath(copy));
        file.open(QIODevice::ReadOnly | QIODevice::Text);
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
            entries.append(line.section("]: ", 1));
    }
    const QSet<QString> distinct(entries.begin(), entries.end());
    EXPECT_EQ(entries.size(), 3 * kEntries);
    EXPECT_EQ(distinct.size(), 3 * kEntries);
}
