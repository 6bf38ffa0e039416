#include "BuildSettings.h"
#include "context/ModifyConfigFileThread.h"
#include "context/UserConfig.h"
#include "db/DB.h"
#include "platform/Settings.h"
#include "support/AccountFixture.h"
#include "support/ContextFixture.h"
#include "support/FileSizeLimit.h"
#include "support/OtherProcesses.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <linux/capability.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kIni = CModifyConfigFile::kIniFormat;
constexpr qint64 kWellUnderASecondMs = 1000;
/// Far more than a save takes, far less than a lock takes to grow stale.
constexpr int kLongerThanAnySaveMs = 10'000;
/// Longer than another writer's save holds its lock, or any wait of a save.
constexpr int kLongerThanAnyOtherWritersSaveMs = 700;
/// Far more than a few hundred saves take, one after the other, far less than a lock takes to grow stale.
constexpr int kLongerThanAllSavesMs = 25'000;
/// How long a thread that takes and frees a settings file's lock again and again pauses after each take.
constexpr unsigned long kLockerPauseUs = 300;

/// Drops, for the calling thread only, root's right to write and search where the permissions forbid it.
void writeAsAUser()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, rights) != 0)
        qFatal("capget: %s", std::strerror(errno));
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        rights[CAP_TO_INDEX(right)].effective &= ~CAP_TO_MASK(right);
    if (syscall(SYS_capset, &header, rights) != 0)
        qFatal("capset: %s", std::strerror(errno));
}

/// Another process that holds the lock that Qt's settings take on a file, from when the object is made until the time
/// is over, or the process is killed.
class OtherWritersLock
{
public:
    OtherWritersLock(const QString& path, int milliseconds)
    {
        m_holder.start(HOLD_SETTINGS_LOCK, {path, QString::number(milliseconds)});
        while (!m_holder.canReadLine() && m_holder.waitForReadyRead(kLongerThanAnySaveMs)) {
        }
        m_isHeld = m_holder.readLine().trimmed() == "held";
    }
    ~OtherWritersLock() { kill(); }
    Q_DISABLE_COPY_MOVE(OtherWritersLock)

    bool isHeld() const { return m_isHeld; }
    /// Ends the process at once, as a crash does: its lock file stays, naming a process that is gone.
    void kill()
    {
        m_holder.kill();
        m_holder.waitForFinished();
    }

private:
    QProcess m_holder;
    bool m_isHeld = false;
};

/// Another process that saves a setting into a file as save_settings_once does, and stops at one sync of its save,
/// before or after it: a writer in the middle of its save, which holds the file's lock. It goes on, or is killed there
/// as a crash does, when the test says; it is killed when the object goes.
class SaverStoppedAtSync
{
public:
    SaverStoppedAtSync(const QString& path, int sync, const char* when)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Beside what is preloaded already, as the shim that lets ThreadSanitizer see Qt's locks.
        environment.insert("LD_PRELOAD",
                           QStringList{environment.value("LD_PRELOAD"), STOP_AT_SYNC}.join(' ').trimmed());
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        // The folder, which names the files that the settings store makes in it without a name too.
        environment.insert("VELMORA_STOP_FILES", QFileInfo(path).absolutePath());
        environment.insert("VELMORA_STOP_AT", QString::number(sync));
        environment.insert("VELMORA_STOP_WHEN", when);
        m_saver.setProcessEnvironment(environment);
        m_saver.start(SAVE_SETTINGS_ONCE, {path, "stopped-saver.log"});
        while (!m_saver.canReadLine() && m_saver.waitForReadyRead(kLongerThanAnySaveMs)) {
        }
        if (m_saver.readLine().trimmed() != "stopped")
            return;
        // It prints the line just before it stops: what continues it must come after the stop. The wait leaves its
        // end, if it ends instead, for QProcess to take.
        siginfo_t state = {};
        m_isStopped = ::waitid(P_PID, id_t(m_saver.processId()), &state, WSTOPPED | WEXITED | WNOWAIT) == 0 &&
                      state.si_code == CLD_STOPPED;
    }
    ~SaverStoppedAtSync() { kill(); }
    Q_DISABLE_COPY_MOVE(SaverStoppedAtSync)

    /// Whether it stopped at that sync; else its save had fewer, and it ends.
    bool isStopped() const { return m_isStopped; }
    void kill()
    {
        m_saver.kill();
        m_saver.waitForFinished(kLongerThanAnySaveMs);
    }
    /// Lets it go on, and answers whether it then ends well.
    bool goesOnAndEndsWell()
    {
        ::kill(pid_t(m_saver.processId()), SIGCONT);
        return m_saver.waitForFinished(kLongerThanAnySaveMs) && m_saver.exitStatus() == QProcess::NormalExit &&
               m_saver.exitCode() == EXIT_SUCCESS;
    }

private:
    QProcess m_saver;
    bool m_isStopped = false;
};

/// The warnings that Qt gives about its lock files while the object lives, in every thread.
class LockFileWarnings
{
public:
    LockFileWarnings() { previous = qInstallMessageHandler(&take); }
    ~LockFileWarnings() { qInstallMessageHandler(previous); }
    Q_DISABLE_COPY_MOVE(LockFileWarnings)

    QStringList taken() const
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return warnings;
    }

private:
    static void take(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains("lock file", Qt::CaseInsensitive) || message.contains("setNativeLocks")) {
            const std::lock_guard<std::mutex> lock(mutex);
            warnings.append(message);
        }
        previous(type, context, message);
    }

    static inline QtMessageHandler previous = nullptr;
    static inline std::mutex mutex;
    static inline QStringList warnings;
};

class SettingsWriter : public ContextFixture
{
protected:
    SettingsWriter() { startSettingsWriter(); }

    /// Whether the writer has carried out what was asked of it within the time.
    bool awaitSettingsWritesFor(int milliseconds)
    {
        auto done = std::make_shared<QSemaphore>();
        QMetaObject::invokeMethod(
            CModifyConfigFile::instance(), [done] { done->release(); }, Qt::QueuedConnection);
        return done->tryAcquire(1, milliseconds);
    }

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

TEST_F(SettingsWriter, AQueuedChangeThatAnotherWritersLockKeepsOutWaitsForItInOrderAndHoldsUpNoOtherFile)
{
    writeFile(file, "[g]\nk=0\n");
    const QString other = homePath("other.ini");
    // Held by a settings object of this process outside the writer: the lock file names this process, and is not left
    // over all the same.
    QLockFile lock(file + ".lock");
    ASSERT_TRUE(lock.lock());

    CommonFun::changeConfigValues(file, {{"/g/k", 1}, {"/g/now", 1}}, kIni);
    CommonFun::changeConfigValue(file, "/g/k", 2, kIni);
    CommonFun::removeConfigKey(file, "/g/now", kIni);
    CommonFun::changeConfigValue(other, "/g/k", 3, kIni);
    ASSERT_TRUE(awaitSettingsWritesFor(kLongerThanAnySaveMs)) << "the writer is held";
    EXPECT_EQ(readFile(file), "[g]\nk=0\n");
    EXPECT_EQ(readFile(other), "[g]\nk=3\n");

    // Later than any wait of a save: nothing is given up, and the changes go in as asked once the lock is free.
    QThread::msleep(kLongerThanAnyOtherWritersSaveMs);
    CommonFun::changeConfigValue(file, "/g/last", 4, kIni);
    lock.unlock();
    QDeadlineTimer deadline(kLongerThanAnySaveMs);
    while (readFile(file) != "[g]\nk=2\nlast=4\n" && !deadline.hasExpired())
        QThread::msleep(5);
    EXPECT_EQ(readFile(file), "[g]\nk=2\nlast=4\n");
    EXPECT_THAT(logLines().filter("[ERROR]"), IsEmpty());
    EXPECT_EQ(QDir::home().entryList({"*.ini*"}, QDir::Files), QStringList({"other.ini", "settings.ini"}));
}

TEST_F(SettingsWriter, AnImmediateWriteBehindAnotherProcesssLockIsInTheFileWhenItReturns)
{
    constexpr int kHeldMs = 1000;
    writeFile(file, "[g]\nk=0\n");
    {
        const OtherWritersLock lock(file, kHeldMs);
        ASSERT_TRUE(lock.isHeld());
        // A change queued before it, held for that lock, goes in first.
        CommonFun::changeConfigValues(file, {{"/g/k", "queued"}, {"/g/queued", 1}}, kIni);
        ASSERT_TRUE(awaitSettingsWritesFor(kLongerThanAnySaveMs));
        CommonFun::changeConfigValuesNow(file, {{"/g/k", "now"}}, kIni);
        EXPECT_EQ(readFile(file), "[g]\nk=now\nqueued=1\n");
    }
    {
        // A host that ends at once after it, as with exit, finds it in the file.
        const QString exited = homePath("exited.ini");
        const OtherWritersLock lock(exited, kHeldMs);
        ASSERT_TRUE(lock.isHeld());
        QProcess saver;
        saver.start(SAVE_SETTINGS_ONCE, {exited, "saver.log", "then-exit"});
        ASSERT_TRUE(saver.waitForFinished(kLongerThanAnySaveMs));
        EXPECT_EQ(saver.exitCode(), EXIT_SUCCESS) << saver.readAllStandardError().toStdString();
        EXPECT_EQ(readFile(exited), "[saved]\nnow=1\n");
        EXPECT_THAT(QString::fromUtf8(readFile(homePath("saver.log"))).split('\n').filter("[ERROR]"), IsEmpty());
    }
    {
        // One whose process is gone is taken at once.
        OtherWritersLock lock(file, kLongerThanAnySaveMs);
        ASSERT_TRUE(lock.isHeld());
        lock.kill();
        ASSERT_TRUE(QFileInfo::exists(file + ".lock"));
        QElapsedTimer timer;
        timer.start();
        CommonFun::changeConfigValuesNow(file, {{"/g/after", 1}}, kIni);
        EXPECT_LT(timer.elapsed(), kWellUnderASecondMs);
        EXPECT_EQ(readFile(file), "[g]\nafter=1\nk=now\nqueued=1\n");
    }
    EXPECT_THAT(logLines().filter("[ERROR]"), IsEmpty());
    EXPECT_EQ(QDir::home().entryList({"*.ini*"}, QDir::Files), QStringList({"exited.ini", "settings.ini"}));
}

TEST_F(SettingsWriter, AnImmediateWriteGivesUpOnALockHeldPastItsBoundAndTellsItHoldingUpNoOtherFile)
{
    constexpr int kLongerThanTheBoundMs = CModifyConfigFile::kLockWaitMs + kLongerThanAnySaveMs;
    writeFile(file, "[g]\nk=0\n");
    const QString other = homePath("other.ini");
    OtherWritersLock lock(file, kLongerThanTheBoundMs);
    ASSERT_TRUE(lock.isHeld());
    std::atomic<bool> hasReturned{false};
    qint64 elapsed = 0;
    std::thread waiting([&] {
        QElapsedTimer timer;
        timer.start();
        CommonFun::changeConfigValuesNow(file, {{"/g/k", 1}}, kIni);
        elapsed = timer.elapsed();
        hasReturned = true;
    });
    // Other files are saved while it waits, queued or at once.
    CommonFun::changeConfigValue(other, "/g/queued", 1, kIni);
    CommonFun::changeConfigValuesNow(other, {{"/g/now", 2}}, kIni);
    ASSERT_TRUE(awaitSettingsWritesFor(kLongerThanAnySaveMs));
    EXPECT_EQ(readFile(other), "[g]\nnow=2\nqueued=1\n");
    EXPECT_FALSE(hasReturned);
    waiting.join();
    lock.kill();

    EXPECT_GE(elapsed, CModifyConfigFile::kLockWaitMs);
    EXPECT_EQ(readFile(file), "[g]\nk=0\n");
    EXPECT_THAT(logLines().filter("[ERROR]"),
                ElementsAre(AllOf(Holds(file + " are not saved"), Holds("another writer held its lock past 5000 ms"),
                                  Holds("the file is left as it was"))));
}

TEST_F(SettingsWriter, AHostsOwnSettingsAndAnotherProcessBesideTheWriterKeepEveryKeyAndLoseNoLock)
{
    constexpr int kRounds = 8;
    constexpr int kKeysEach = 60;
    constexpr int kHostKeys = 20; // Each waits for the lock as Qt's settings do, 100 ms and more at a time.
    const LockFileWarnings warnings;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(QString("round %1").arg(round).toStdString());
        const QString path = homePath(QString("account%1/newConfig.ini").arg(round));
        QDir().mkpath(QFileInfo(path).path());

        QProcess other;
        other.start(SAVE_SETTINGS_TOGETHER, {path, QString("other%1").arg(round), QString::number(kKeysEach)});
        while (!other.canReadLine() && other.waitForReadyRead(kLongerThanAnySaveMs)) {
        }
        ASSERT_EQ(other.readLine().trimmed(), "ready");
        // The host's own settings object, on a thread of its own, which writes the file as the account loader did;
        // and another thread that takes and frees the file's lock as such an object's save does, again and again.
        QSemaphore started;
        std::atomic<bool> isWriting{true};
        std::thread host([&] {
            started.release();
            for (int number = 0; number < kHostKeys; ++number)
                platform::IniFile(path).setValue("host/" + QString::number(number), number);
        });
        std::thread locker([&] {
            started.release();
            while (isWriting) {
                QLockFile lock(path + ".lock");
                if (lock.lock())
                    lock.unlock();
                QThread::usleep(kLockerPauseUs);
            }
        });
        started.acquire(2);
        other.write("go\n");
        other.waitForBytesWritten(kLongerThanAnySaveMs);
        for (int number = 0; number < kKeysEach; ++number) {
            const QString key = "/writer/" + QString::number(number);
            if (number % 2)
                CommonFun::changeConfigValuesNow(path, {{key, number}}, kIni);
            else
                CommonFun::changeConfigValue(path, key, number, kIni);
        }
        host.join();
        const bool isDone = awaitSettingsWritesFor(kLongerThanAllSavesMs);
        const bool hasEnded = other.waitForFinished(kLongerThanAllSavesMs);
        isWriting = false;
        locker.join();
        if (!hasEnded)
            other.kill();
        ASSERT_TRUE(isDone && hasEnded);
        EXPECT_FALSE(other.readAllStandardError().contains("lock file"));

        // Changes still held for the lock are saved once it frees: the writer's retries come within some 20 ms.
        QStringList missing;
        const QDeadlineTimer deadline(kLongerThanAnySaveMs);
        do {
            missing.clear();
            const platform::IniFile written(path);
            for (const QString& writer : {QString("host"), QString("writer"), QString("other%1").arg(round)}) {
                for (int number = 0; number < (writer == "host" ? kHostKeys : kKeysEach); ++number) {
                    const QString key = writer + '/' + QString::number(number);
                    if (written.value(key).toString() != QString::number(number))
                        missing.append(key);
                }
            }
        } while (!missing.isEmpty() && !deadline.hasExpired() && (QThread::msleep(20), true));
        EXPECT_THAT(missing, IsEmpty()) << missing.size() << " keys are lost";
    }
    EXPECT_THAT(warnings.taken(), IsEmpty());
    EXPECT_THAT(logLines().filter("[ERROR]"), IsEmpty());
}

TEST_F(SettingsWriter, ChangesThatWaitForALockAreSavedAsTheWriterGoesIfItIsFreedSoonElseTold)
{
    const QString freed = homePath("freed.ini");
    const QString held = homePath("held.ini");
    QLockFile freedLock(freed + ".lock");
    QLockFile heldLock(held + ".lock");
    ASSERT_TRUE(freedLock.lock() && heldLock.lock());
    CommonFun::changeConfigValue(freed, "/g/k", 1, kIni);
    CommonFun::changeConfigValue(held, "/g/k", 2, kIni);
    ASSERT_TRUE(awaitSettingsWritesFor(kLongerThanAnySaveMs));

    QSemaphore releasing;
    std::thread freeing([&] {
        releasing.acquire();
        QThread::msleep(kLongerThanAnyOtherWritersSaveMs);
        freedLock.unlock();
    });
    QElapsedTimer timer;
    timer.start();
    releasing.release();
    CommonFun::releaseConfigWriter();
    const qint64 elapsed = timer.elapsed();
    freeing.join();

    EXPECT_EQ(readFile(freed), "[g]\nk=1\n");
    EXPECT_FALSE(QFileInfo::exists(held));
    EXPECT_GT(elapsed, kLongerThanAnyOtherWritersSaveMs);
    EXPECT_LT(elapsed, kLongerThanAnySaveMs);
    EXPECT_THAT(logLines().filter("[ERROR]"),
                ElementsAre(AllOf(Holds(held + " are not saved"), Holds("another writer held the lock"))));
}

TEST_F(SettingsWriter, ProcessesSavingIntoOneFileAtOnceKeepEveryKey)
{
    constexpr int kKeysEach = 150;
    const QString path = homePath("account/newConfig.ini");
    for (const int processes : {2, 4}) {
        SCOPED_TRACE(QString("%1 processes").arg(processes).toStdString());
        QFile::remove(path);
        std::vector<std::unique_ptr<QProcess>> savers;
        for (int number = 0; number < processes; ++number) {
            savers.push_back(std::make_unique<QProcess>());
            savers.back()->start(SAVE_SETTINGS_TOGETHER,
                                 {path, QString("saver%1").arg(number), QString::number(kKeysEach)});
        }
        for (const auto& saver : savers) {
            while (!saver->canReadLine() && saver->waitForReadyRead(kLongerThanAnySaveMs)) {
            }
            ASSERT_EQ(saver->readLine().trimmed(), "ready");
        }
        // Written at once: QProcess would send each line only once the test waits for that process.
        for (const auto& saver : savers) {
            saver->write("go\n");
            saver->waitForBytesWritten(kLongerThanAnySaveMs);
        }
        QStringList expected;
        for (int number = 0; number < processes; ++number) {
            const auto& saver = savers.at(number);
            const bool hasEnded = saver->waitForFinished(kLongerThanAllSavesMs);
            if (!hasEnded)
                saver->kill();
            ASSERT_TRUE(hasEnded) << "saver " << number << " does not end";
            EXPECT_EQ(saver->exitCode(), EXIT_SUCCESS) << saver->readAllStandardError().toStdString();
            EXPECT_EQ(saver->readAllStandardOutput().trimmed(), "done");
            const QStringList told =
                QString::fromUtf8(readFile(homePath(QString("saver%1.log").arg(number)))).split('\n').filter("[ERROR]");
            EXPECT_THAT(told, IsEmpty()) << "saver " << number;
            for (int key = 0; key < kKeysEach; ++key)
                expected.append(QString("saver%1/%2").arg(number).arg(key));
        }
        platform::IniFile written(path);
        QStringList missing;
        for (const QString& key : expected) {
            if (written.value(key).toString() != key.section('/', 1))
                missing.append(key);
        }
        EXPECT_THAT(missing, IsEmpty()) << missing.size() << " of " << expected.size() << " keys are lost";
        EXPECT_EQ(written.allKeys().size(), expected.size());
    }
}

TEST_F(SettingsWriter, ASaveAfterOneThatItsDiskCutServesAtOnceAndLeavesNoCopy)
{
    // Far more calls than one save makes below the folder.
    constexpr int kMostCallsOfASave = 400;
    const QString folder = homePath("account");
    const QString path = folder + "/newConfig.ini";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Beside what is preloaded already, as the shim that lets ThreadSanitizer see Qt's locks.
    environment.insert("LD_PRELOAD", QStringList{environment.value("LD_PRELOAD"), CUT_SAVES}.join(' ').trimmed());
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    environment.insert("VELMORA_CUT_PATH", folder + '/');
    // The disk goes at each step of the save in turn, until the save is over before it goes.
    int cutSaves = 0;
    for (int from = 1; from <= kMostCallsOfASave; ++from) {
        SCOPED_TRACE(QString("cut from call %1").arg(from).toStdString());
        writeFile(path, "[g]\nk=1\n");
        environment.insert("VELMORA_CUT_FROM", QString::number(from));
        QProcess saver;
        saver.setProcessEnvironment(environment);
        saver.start(SAVE_SETTINGS_ONCE, {path, "saver.log", "after-a-cut"});
        ASSERT_TRUE(saver.waitForFinished(kLongerThanAnySaveMs));
        ASSERT_EQ(saver.exitCode(), EXIT_SUCCESS) << saver.readAllStandardError().toStdString();

        const QStringList told = QString::fromUtf8(readFile(homePath("saver.log"))).split('\n').filter("[ERROR]");
        const QByteArray after = readFile(path);
        const bool isCut = !after.contains("[cut]");
        ASSERT_EQ(after, isCut ? "[g]\nk=1\n\n[saved]\nnow=1\n" : "[cut]\nsave=1\n\n[g]\nk=1\n\n[saved]\nnow=1\n")
            << told.join('\n').toStdString();
        ASSERT_EQ(told.size(), isCut ? 1 : 0) << told.join('\n').toStdString();
        ASSERT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList("newConfig.ini"));
        if (!isCut)
            break;
        ++cutSaves;
    }
    EXPECT_GT(cutSaves, 10) << "the cut does not meet the steps of a save";
}

TEST_F(SettingsWriter, WhatASaveKilledAtItsSyncsLeftIsRemovedByTheNextSaveOfTheFileInThisOrAnotherProcess)
{
    // More syncs than one save makes.
    constexpr int kMostSyncsOfASave = 8;
    const QString folder = homePath("killed");
    const QString path = folder + "/newConfig.ini";
    ASSERT_TRUE(QDir().mkpath(folder));
    // Names that only begin as the file's copies do, and another file's copy with its lock: none is the file's own.
    const QStringList others{"newConfig.ini.bak",
                             "newConfig.ini.saving.AbCde",
                             "newConfig.ini.saving.AbCdEf.old",
                             "newConfig.ini.saving.AbCd-f.lock",
                             "newConfig.ini.saving.AbCdEf.saving.GhIjKl",
                             "newConfig.ini2.saving.AbCdEf",
                             "newConfig.ini2.saving.AbCdEf.lock"};
    for (const QString& other : others)
        writeFile(folder + '/' + other, "[other]\nk=1\n");
    const auto leftBeside = [&] {
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeOne("newConfig.ini");
        for (const QString& other : others)
            names.removeOne(other);
        return names;
    };
    static const QRegularExpression copyName(R"(^newConfig\.ini\.saving\.[A-Za-z0-9]{6}$)");

    int killedSaves = 0;
    for (const bool isNextOfThisProcess : {true, false}) {
        bool hasMoreSyncs = true;
        for (int sync = 1; sync <= kMostSyncsOfASave && hasMoreSyncs; ++sync) {
            for (const char* when : {"before", "after"}) {
                SCOPED_TRACE(QString("killed %1 sync %2, then a save of %3")
                                 .arg(when)
                                 .arg(sync)
                                 .arg(isNextOfThisProcess ? "this process" : "another process")
                                 .toStdString());
                // Each point from a clean folder, whatever the one before left.
                for (const QString& name : leftBeside())
                    QFile::remove(folder + '/' + name);
                writeFile(path, "[g]\nk=1\n");
                SaverStoppedAtSync killed(path, sync, when);
                if (!killed.isStopped()) {
                    hasMoreSyncs = false;
                    break;
                }
                killed.kill();
                ++killedSaves;
                ASSERT_EQ(readFile(path), "[g]\nk=1\n");
                const QStringList left = leftBeside();
                const QStringList copies = left.filter(copyName);
                ASSERT_EQ(copies.size(), 1) << left.join(' ').toStdString();
                EXPECT_TRUE(left.contains(copies.first() + ".lock")) << left.join(' ').toStdString();
                // What the settings store leaves when it is killed between making its replacement of the copy and
                // putting it in place, which no sync marks.
                writeFile(folder + '/' + copies.first() + ".QwErTy", "[g]\nk=2\n");

                QByteArray saved;
                if (isNextOfThisProcess) {
                    CommonFun::changeConfigValuesNow(path, {{"/next/k", 1}}, kIni);
                    saved = "[g]\nk=1\n\n[next]\nk=1\n";
                } else {
                    QProcess saver;
                    saver.start(SAVE_SETTINGS_ONCE, {path, "saver.log"});
                    ASSERT_TRUE(saver.waitForFinished(kLongerThanAnySaveMs));
                    ASSERT_EQ(saver.exitCode(), EXIT_SUCCESS) << saver.readAllStandardError().toStdString();
                    EXPECT_THAT(QString::fromUtf8(readFile(homePath("saver.log"))).split('\n').filter("[ERROR]"),
                                IsEmpty());
                    saved = "[g]\nk=1\n\n[saved]\nnow=1\n";
                }
                EXPECT_EQ(readFile(path), saved);
                EXPECT_THAT(leftBeside(), IsEmpty());
            }
        }
    }
    // Each of the two syncs of a save, before and after it, for the next save of either process.
    EXPECT_GE(killedSaves, 2 * 2 * 2);
    for (const QString& other : others)
        EXPECT_EQ(readFile(folder + '/' + other), "[other]\nk=1\n") << other.toStdString();
    EXPECT_THAT(logLines().filter("[ERROR]"), IsEmpty());
}

TEST_F(SettingsWriter, ACopyThatAWriterOfAnotherProcessIsStillMakingStaysAndItsLockKeepsTheSaveOutHoweverOld)
{
    const QString folder = homePath("saving");
    const QString path = folder + "/newConfig.ini";
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(path, "[g]\nk=1\n");
    const auto names = [&] { return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System); };
    SaverStoppedAtSync other(path, 1, "before");
    ASSERT_TRUE(other.isStopped());
    // The file, its lock, the other writer's copy and the lock that the settings store took on it.
    const QStringList during = names();
    ASSERT_EQ(during.size(), 4) << during.join(' ').toStdString();

    CommonFun::changeConfigValue(path, "/mine/k", 1, kIni);
    ASSERT_TRUE(awaitSettingsWritesFor(kLongerThanAnySaveMs));
    EXPECT_EQ(names(), during);
    EXPECT_EQ(readFile(path), "[g]\nk=1\n");

    // Older than Qt's settings let a lock grow, and so stale by its time; but its writer holds the file system's lock.
    QFile lock(path + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    lock.close();
    CommonFun::changeConfigValue(path, "/mine/l", 2, kIni);
    ASSERT_TRUE(awaitSettingsWritesFor(kLongerThanAnySaveMs));
    EXPECT_EQ(names(), during);
    EXPECT_EQ(readFile(path), "[g]\nk=1\n");

    // Once the other writer's save is over, the held changes follow it.
    ASSERT_TRUE(other.goesOnAndEndsWell());
    const QByteArray saved = "[g]\nk=1\n\n[mine]\nk=1\nl=2\n\n[saved]\nnow=1\n";
    const QDeadlineTimer deadline(kLongerThanAnySaveMs);
    while (readFile(path) != saved && !deadline.hasExpired())
        QThread::msleep(10);
    EXPECT_EQ(readFile(path), saved);
    // The save that put the file in place lets go of its lock once it is over.
    ASSERT_TRUE(awaitSettingsWritesFor(kLongerThanAnySaveMs));
    EXPECT_EQ(names(), QStringList("newConfig.ini"));
    EXPECT_THAT(QString::fromUtf8(readFile(homePath("stopped-saver.log"))).split('\n').filter("[ERROR]"), IsEmpty());
    EXPECT_THAT(logLines().filter("[ERROR]"), IsEmpty());
}

TEST_F(SettingsWriter, AFolderThatCannotBeWrittenAnyMoreFailsASaveAtOnceAndTheNextOneServesOnceItCan)
{
    // As a user's saves do: root writes where the permissions forbid it.
    QMetaObject::invokeMethod(CModifyConfigFile::instance(), &writeAsAUser, Qt::BlockingQueuedConnection);
    for (const QString& path : {UserConfig::instance()->newConfigPath, CommonFun::getNewIMInfoIniPath()}) {
        SCOPED_TRACE(path.toStdString());
        const QString folder = QFileInfo(path).absolutePath();
        const auto errors = [&] { return logLines().filter("[ERROR]").filter(path).size(); };
        writeFile(path + ".held", "[g]\nk=0\n");

        // A save is under way, and holds the file's lock, when its folder loses its write permission: it fails, and
        // cannot take its lock file away. The file is a pipe meanwhile, so that the save waits in it.
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        CommonFun::changeConfigValue(path, "/g/k", 1, kIni);
        QFile pipe(path);
        ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        pipe.write("[g]\nk=0\n");
        pipe.close();
        ASSERT_TRUE(awaitSettingsWritesFor(kLongerThanAnySaveMs));
        ASSERT_EQ(std::rename(QFile::encodeName(path + ".held").constData(), QFile::encodeName(path).constData()), 0);
        const int errorsBefore = errors();

        QElapsedTimer timer;
        timer.start();
        CommonFun::changeConfigValue(path, "/g/k", 2, kIni);
        const bool isSaved = awaitSettingsWritesFor(kLongerThanAnySaveMs);
        const qint64 elapsed = timer.elapsed();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(isSaved) << "the save is held";
        EXPECT_LT(elapsed, kWellUnderASecondMs);
        EXPECT_EQ(readFile(path), "[g]\nk=0\n");
        EXPECT_EQ(errors(), errorsBefore + 1);

        CommonFun::changeConfigValue(path, "/g/k", 3, kIni);
        ASSERT_TRUE(awaitSettingsWritesFor(kLongerThanAnySaveMs));
        EXPECT_EQ(readFile(path), "[g]\nk=3\n");
        EXPECT_EQ(errors(), errorsBefore + 1);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList(QFileInfo(path).fileName()));
    }
}

TEST_F(SettingsWriter, ASaveThatCannotReadTheFileWholeFailsAndLeavesIt)
{
    // Far more reads than one save makes of the file and its copies.
    constexpr int kReadsOfASave = 24;
    const QString path = homePath("account/newConfig.ini");
    QByteArray held = "[basicSetting]\n";
    for (int number = 10; number < 40; ++number)
        held += "key" + QByteArray::number(number) + '=' + QByteArray(100, 'a' + number % 26) + '\n';
    const QByteArray saved = held + "\n[saved]\nnow=1\n";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Beside what is preloaded already, as the shim that lets ThreadSanitizer see Qt's locks.
    environment.insert("LD_PRELOAD", QStringList{environment.value("LD_PRELOAD"), FAILING_READ}.join(' ').trimmed());
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    environment.insert("VELMORA_FAILING_READ_PATH", path);
    int failedSaves = 0;
    for (const char* how : {"error", "short"}) {
        for (int read = 1; read <= kReadsOfASave; ++read) {
            SCOPED_TRACE(QString("%1 read %2").arg(how).arg(read).toStdString());
            writeFile(path, held);
            environment.insert("VELMORA_FAILING_READ_HOW", how);
            environment.insert("VELMORA_FAILING_READ", QString::number(read));
            QProcess saver;
            saver.setProcessEnvironment(environment);
            saver.start(SAVE_SETTINGS_ONCE, {path, "saver.log"});
            ASSERT_TRUE(saver.waitForFinished(kLongerThanAnySaveMs));
            ASSERT_EQ(saver.exitCode(), EXIT_SUCCESS) << saver.readAllStandardError().toStdString();

            const QStringList told = QString::fromUtf8(readFile(homePath("saver.log"))).split('\n').filter("[ERROR]");
            const QByteArray after = readFile(path);
            EXPECT_TRUE(after == held || after == saved) << after.toStdString();
            EXPECT_EQ(told.size(), after == held ? 1 : 0) << told.join('\n');
            failedSaves += after == held;
        }
    }
    EXPECT_GT(failedSaves, 2) << "the reads of a save are not met";
}

TEST_F(SettingsWriter, CallerDoesNotWaitAndAnImmediateWritePassesTheQueue)
{
    const auto gate = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        CModifyConfigFile::instance(), [gate] { gate->acquire(); }, Qt::QueuedConnection);
    CommonFun::changeConfigValue(file, "/g/k", "queued", kIni);
    CommonFun::changeConfigValuesNow(file, {{"/g/k", "now"}}, kIni);
    EXPECT_EQ(readFile(file), "[g]\nk=now\n");

    gate->release();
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

/// A sign-in that a settings writer hears, for accounts that have no folder yet.
class NewAccountSettings : public ClosedAccountFixture
{
protected:
    NewAccountSettings() { startSettingsWriter(); }

    QString accountFolder(const QString& accountId) { return baseFolder() + '/' + accountId; }
};

TEST_F(NewAccountSettings, TheFirstSaveWaitsForTheOpenersToMakeTheFolderAndIsToldWhenNoneDoes)
{
    // A sign-in writes its defaults back before the openers run: they go in once the folder is made.
    signIn("new");
    CommonFun::changeConfigValuesNow(UserConfig::instance()->newConfigPath, {{"/host/now", 1}}, kIni);
    CommonFun::changeConfigValue(UserConfig::instance()->newConfigPath, "/host/queued", 2, kIni);
    awaitSettingsWrites();
    EXPECT_FALSE(QFileInfo::exists(accountFolder("new")));
    openAccount("new");
    awaitSettingsWrites();
    const QString written = readFile(accountFolder("new") + "/newConfig.ini");
    EXPECT_TRUE(written.contains("[host]\nnow=1\nqueued=2\n")) << written;
    EXPECT_TRUE(written.contains("CanSearch=1")) << written;

    signIn("never");
    awaitSettingsWrites();
    EXPECT_THAT(takeErrors(), IsEmpty());
    CommonFun::releaseConfigWriter();
    EXPECT_FALSE(QFileInfo::exists(accountFolder("never")));
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds(accountFolder("never") + "/newConfig.ini are not saved"),
                                                Holds("no sign-in has opened"))));
}

TEST_F(NewAccountSettings, AChangeHeldForAnotherWritersLockKeepsTheFolderRuleWhenTheFolderGoesAndTheAccountSignsInAgain)
{
    openAccount("back");
    const QString path = UserConfig::instance()->newConfigPath;
    awaitSettingsWrites();
    QLockFile lock(path + ".lock");
    ASSERT_TRUE(lock.lock());
    CommonFun::changeConfigValue(path, "/host/held", 1, kIni);
    awaitSettingsWrites();

    // The writer's thread waits meanwhile, so that the change stays held until the account signs in again.
    const auto gate = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        CModifyConfigFile::instance(), [gate] { gate->acquire(); }, Qt::QueuedConnection);
    lock.unlock();
    DB::closeAllDB();
    ASSERT_TRUE(QDir(accountFolder("back")).removeRecursively());
    signIn("back");
    CommonFun::changeConfigValue(path, "/host/later", 2, kIni);
    gate->release();
    awaitSettingsWrites();
    EXPECT_FALSE(QFileInfo::exists(accountFolder("back")));

    openAccount("back");
    awaitSettingsWrites();
    const QString written = readFile(path);
    EXPECT_TRUE(written.contains("[host]\nheld=1\nlater=2\n")) << written;
    EXPECT_THAT(takeErrors(), IsEmpty());
}
