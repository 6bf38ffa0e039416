#include "BuildSettings.h"
#include "context/ModifyConfigFileThread.h"
#include "platform/Settings.h"
#include "support/ContextFixture.h"
#include "support/FileSizeLimit.h"
#include "support/OtherProcesses.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSemaphore>

#include <functional>

namespace {

constexpr int kIni = CModifyConfigFile::kIniFormat;

class SettingsWriter : public ContextFixture
{
protected:
    SettingsWriter() { startSettingsWriter(); }

    QByteArray writtenFile()
    {
        awaitSettingsWrites();
        return readFile(file);
    }

    const QString file = homePath("settings.ini");
};

} // namespace

TEST_F(SettingsWriter, WritesAreCarriedOutInTheirOrder)
{
    CommonFun::changeConfigValues(file, {{"", 1}, {"/gone/a", 1}, {"/gone/b", 2}, {"/kept/name", "first"}}, kIni);
    CommonFun::removeConfigKey(file, "/gone", kIni);
    CommonFun::changeConfigValue(file, "/kept/name", "第二", kIni);

    EXPECT_EQ(writtenFile(), "[kept]\nname=第二\n");
    EXPECT_EQ(CommonFun::readConfigValue(file, "/kept/name", 7), "第二");
    EXPECT_EQ(CommonFun::readConfigValue(file, "/gone/a", 7), 7);
    EXPECT_TRUE(CommonFun::containsConfigKey(file, "/kept/name"));
    EXPECT_FALSE(CommonFun::containsConfigKey(file, "/gone/a"));
}

TEST_F(SettingsWriter, TheEmptyKeyRemovesNothing)
{
    writeFile(file, "[g]\nk=1\n");
    CommonFun::removeConfigKey(file, "", kIni);
    EXPECT_EQ(writtenFile(), "[g]\nk=1\n");
    EXPECT_EQ(logLines().filter("[WARN]").filter("empty key").size(), 1);
}

TEST_F(SettingsWriter, FailedSaveIsLoggedLeavesTheFileAsItWasAndALaterOneKeepsEveryKey)
{
    constexpr int kKeys = 20;
    constexpr rlim_t kRoom = 8 * 1024; // Far less than the file; far more than the log holds by then.
    QByteArray held = "[basicSetting]\n";
    for (int number = 0; number < kKeys; ++number)
        held += "key" + QByteArray::number(number) + '=' + QByteArray(800, 'a' + number % 26) + '\n';

    const struct
    {
        const char* file;
        std::function<void(const QString&)> save;
    } cases[] = {
        {"newConfig.ini",
         [](const QString& path) {
             CommonFun::changeConfigValuesNow(path, {{"/g/now", 1}}, kIni);
         }},
        {"newConfig.ini", [](const QString& path) { CommonFun::removeConfigKey(path, "/basicSetting/key3", kIni); }},
        {"newIMInfo.ini", [](const QString& path) { CommonFun::changeConfigValue(path, "/msgSetting/a", "b", kIni); }},
    };
    for (const auto& [name, save] : cases) {
        const QString path = homePath(QString("account/") + name);
        SCOPED_TRACE(path.toStdString());
        writeFile(path, held);
        const auto errors = [&] { return logLines().filter("[ERROR]").filter(path).size(); };
        const int errorsBefore = errors();
        {
            const FileSizeLimit full(kRoom);
            save(path);
            awaitSettingsWrites();
        }
        EXPECT_EQ(readFile(path), held);
        EXPECT_EQ(errors(), errorsBefore + 1);

        CommonFun::changeConfigValue(path, "/g/later", 2, kIni);
        awaitSettingsWrites();
        EXPECT_EQ(platform::IniFile(path).allKeys().size(), kKeys + 1);
        EXPECT_EQ(QDir(homePath("account")).entryList(QDir::Files), QStringList(name)) << "a file left beside it";
        QFile::remove(path);
    }
}

TEST_F(SettingsWriter, SaveWhereNothingCanBeMadeIsLoggedAndChangesNothing)
{
    writeFile("locked/newConfig.ini", "[g]\nk=1\n");
    const QString path = homePath("locked/newConfig.ini");
    {
        const ReadOnlyFolder folder(homePath("locked"));
        ASSERT_TRUE(folder.isInForce());
        CommonFun::changeConfigValue(path, "/g/k", 2, kIni);
        CommonFun::removeConfigKey(path, "/g", kIni);
        awaitSettingsWrites();
    }
    EXPECT_EQ(readFile(path), "[g]\nk=1\n");
    EXPECT_EQ(logLines().filter("[ERROR]").filter(path).size(), 2);
    EXPECT_EQ(QDir(homePath("locked")).entryList(QDir::Files), QStringList("newConfig.ini"));
}

TEST_F(SettingsWriter, WaitsForTheLockThatOtherWritersOfTheFileTake)
{
    QLockFile other(file + ".lock");
    ASSERT_TRUE(other.lock());
    CommonFun::changeConfigValue(file, "/g/k", 1, kIni);
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(file));

    other.unlock();
    EXPECT_EQ(writtenFile(), "[g]\nk=1\n");
}

TEST_F(SettingsWriter, CallerDoesNotWaitAndAnImmediateWritePassesTheQueue)
{
    QSemaphore gate;
    QMetaObject::invokeMethod(
        CModifyConfigFile::instance(), [&] { gate.acquire(); }, Qt::QueuedConnection);
    CommonFun::changeConfigValue(file, "/g/k", "queued", kIni);
    CommonFun::changeConfigValuesNow(file, {{"/g/k", "now"}}, kIni);
    EXPECT_EQ(readFile(file), "[g]\nk=now\n");

    gate.release();
    EXPECT_EQ(writtenFile(), "[g]\nk=queued\n");
}

TEST_F(SettingsWriter, EveryOtherFormatMeansTheNativeStore)
{
    const QString key = R"(HKEY_CURRENT_USER\Software\Velmora)";
    CommonFun::changeConfigValue(key, "zero", 0, 0);
    CommonFun::changeConfigValues(key, {{"two", 2}, {"removed", 3}}, 2);
    CommonFun::removeConfigKey(key, "removed", -1);
    awaitSettingsWrites();

    EXPECT_THAT(platform::NativeStore(key).allKeys(), testing::ElementsAre("two", "zero"));
    EXPECT_FALSE(QFile::exists(key));
}

TEST_F(SettingsWriter, EmptyBatchIsNotEvenAskedFor)
{
    int batches = 0;
    QObject::connect(CModifyConfigFile::instance(), &CModifyConfigFile::signal_changeConfigValues, [&] { ++batches; });
    writeFile("old.ini", "outside=1\n");
    CommonFun::changeConfigValues(file, {}, kIni);
    CommonFun::migrateConfigFile("old.ini", file);
    EXPECT_EQ(batches, 0);

    CommonFun::changeConfigValues(file, {{"k", 1}}, kIni);
    EXPECT_EQ(batches, 1);
}

TEST_F(SettingsWriter, ReleaseCarriesOutQueuedWritesAndLaterOnesAreDropped)
{
    constexpr int kWrites = 50;
    for (int number = 1; number <= kWrites; ++number)
        CommonFun::changeConfigValue(file, "/g/k", number, kIni);
    CommonFun::releaseConfigWriter();

    EXPECT_EQ(CModifyConfigFile::instance(), nullptr);
    EXPECT_EQ(context().getModifyConfigFile(), nullptr);
    CommonFun::changeConfigValue(file, "/g/k", "late", kIni);
    CommonFun::changeConfigValuesNow(file, {{"/g/k", "late"}}, kIni);
    EXPECT_EQ(readFile(file), "[g]\nk=50\n");
}

TEST(SettingsWriterWithoutAnApplication, IsReleasedWhenTheApplicationIsGoneOrWasNeverMade)
{
    constexpr int kLongerThanAnyRelease = 60'000;
    struct Ending
    {
        const char* how;
        QByteArray written; ///< What was queued after the application had gone is dropped.
    };
    for (const Ending& ending : {Ending{"none", "[written]\natOnce=2\n"},
                                 Ending{"gone", "[written]\natOnce=2\nwhileTheApplicationLived=1\n"}}) {
        SCOPED_TRACE(ending.how);
        const QString file = homePath(QString(ending.how) + ".ini");
        QProcess host;
        host.start(RELEASE_CONFIG_WRITER, {file, ending.how});
        const bool hasEnded = host.waitForFinished(kLongerThanAnyRelease);
        if (!hasEnded)
            host.kill();
        ASSERT_TRUE(hasEnded) << "the release does not return";
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(host.exitCode(), EXIT_SUCCESS);
        EXPECT_EQ(readFile(file), ending.written);
    }
}

TEST_F(SettingsWriter, MigrationShortensRoomIdsAndCopiesTheOtherGroups)
{
    const QByteArray server = BuildSettings::OLD_CONFERENCE_SERVER;
    const QByteArray room = "room1@conference." + (server.isEmpty() ? "im" : server);
    const QByteArray old = "outside=1\n[DialogOpen]\nids=" + room + ", room2@c.im\n[RoomMsgSet]\n" + room +
                           "=03\n[basicSetting]\nsub\\conference=conference\n";
    writeFile("old.ini", old);
    CommonFun::migrateConfigFile("old.ini", file);

    EXPECT_EQ(writtenFile(), "[DialogOpen]\nids=room1@c.im, room2@c.im\n\n[RoomMsgSet]\nroom1%40c.im=3\n\n"
                             "[basicSetting]\nsub\\conference=conference\n");
    EXPECT_EQ(readFile("old.ini"), old);
}
