/*
 * Checks the way of a log entry from the statement through the log thread's queue into the file.
 * CLogManger gathers the pieces of a statement for each thread, LogLine and addLog hand over whole
 * entries, and CLogThread writes them to a LogFile. Some tests run a child process that ends by
 * itself or by SIGKILL, since only then does it show what had really left the process's own
 * buffers.
 */
#include "context/Log.h"

#include "context/CLogManger.h"
#include "support/ContextFixture.h"

#include <QProcess>

#include <csignal>
#include <thread>

using testing::ElementsAre;

using Logging = ContextFixture;

namespace {

// The width of "[yyyy-MM-dd hh:mm:ss.zzz]": 23 characters and two brackets.
constexpr int kTimeWidth = 25;

QStringList withoutTimes(QStringList lines)
{
    for (QString& line : lines)
        line.remove(0, kTimeWidth);
    return lines;
}

// Level and origin stay set for this thread's later entries until they are set again.
void begin(int level, const QString& origin)
{
    CLogManger::getInstance()->setLevel(level);
    CLogManger::getInstance()->setOrigin(origin);
}

/// The file's entries without their times, when each takes one line.
QStringList entriesIn(const QString& path)
{
    return withoutTimes(QString::fromUtf8(readFile(path)).split('\n', Qt::SkipEmptyParts));
}

void awaitIdle(const CLogThread& thread)
{
    while (!thread.isIdle())
        QThread::msleep(1);
}

/// Waits until the log thread has written the text.
void awaitInLog(const QString& path, const QByteArray& text)
{
    // The text may still be in the file's buffer, so each round asks for a flush before it reads
    // again.
    while (!readFile(path).contains(text)) {
        QThread::msleep(1);
        CLogManger::getInstance()->flush();
    }
}

/// The entries that the child host logs.
QStringList numbered(int level, int count)
{
    QStringList entries;
    for (int number = 0; number < count; ++number)
        entries.append("[" + LogFile::levelName(level) + "][child]: " + QString::number(number));
    return entries;
}

/// Runs the child host, which logs the entries and ends as it is told, and answers what it left in its log.
QStringList entriesOfChild(int level, int count, const QString& ending)
{
    // Ending and count are part of the name, so that runs with different arguments do not share a
    // log.
    const QString path = homePath(ending + QString::number(count) + ".log");
    QProcess host;
    host.start(KILLED_AFTER_LOGGING, {path, QString::number(level), QString::number(count), ending});
    EXPECT_TRUE(host.waitForFinished(-1));
    // On Unix, QProcess answers the signal's number as the exit code of a process that a signal
    // ended.
    const bool killed = host.exitStatus() == QProcess::CrashExit && host.exitCode() == SIGKILL;
    EXPECT_EQ(killed, ending != "end") << host.readAllStandardError().toStdString();
    return entriesIn(path);
}

void expectSameEntries(const QStringList& entries, const QStringList& expected)
{
    // The sizes come first because last() needs a list that is not empty. The lists are compared
    // within EXPECT_TRUE so that a failure does not print thousands of entries.
    ASSERT_EQ(entries.size(), expected.size());
    EXPECT_EQ(entries.last(), expected.last());
    EXPECT_TRUE(entries == expected);
}

} // namespace

TEST_F(Logging, StatementWritesTimeLevelOriginAndItsPieces)
{
    // The statement must stay on the line directly below, or the expected origin is wrong. Its
    // pieces are joined without spaces, so -7, 1 and 40 read "-7140", and "%2" is plain text
    // rather than a placeholder.
    const int line = __LINE__ + 1;
    VELMORA_LOG(Error) << "数据库 %2 " << QString("key") << -7 << quint64(1) << 40;

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_THAT(lines[0].left(kTimeWidth).toStdString(), testing::MatchesRegex(R"(\[....-..-.. ..:..:..\....\])"));
    EXPECT_EQ(lines[0].mid(kTimeWidth), "[ERROR][LogTest.cpp:" + QString::number(line) + "]: 数据库 %2 key-7140");
}

TEST_F(Logging, OnlyTheCStringLineFeedEndsAnEntry)
{
    // Neither "one\n", which has more than the line feed, nor a QString of a line feed ends the
    // entry. Both become part of the message, which therefore contains two line feeds in a row.
    begin(LogLevel::Info, "A.cpp:1");
    *CLogManger::getInstance() << "one\n" << QString("\n") << "two";
    EXPECT_THAT(logLines(), testing::IsEmpty());

    *CLogManger::getInstance() << "\n"
                               << "three"
                               << "\n";
    // "three" has the level and origin of the entry before it, as nothing set them anew.
    EXPECT_THAT(withoutTimes(logLines()), ElementsAre("[INFO][A.cpp:1]: one\n\ntwo", "[INFO][A.cpp:1]: three"));
}

TEST_F(Logging, StatementOfAnotherThreadDoesNotMixIn)
{
    begin(LogLevel::Warn, "Outer.cpp:1");
    *CLogManger::getInstance() << "begun ";
    // The thread is joined while the outer entry is still open, so its entry is complete and
    // written first. The outer one must keep its text, level and origin meanwhile.
    std::thread([] {
        begin(LogLevel::Fatal, "Inner.cpp:2");
        *CLogManger::getInstance() << "between"
                                   << "\n";
    }).join();
    *CLogManger::getInstance() << "and ended"
                               << "\n";

    EXPECT_THAT(withoutTimes(logLines()),
                ElementsAre("[FATAL][Inner.cpp:2]: between", "[WARN][Outer.cpp:1]: begun and ended"));
}

TEST_F(Logging, BurstFromSeveralThreadsArrivesWholeAndInEachThreadsOrder)
{
    constexpr int kEntries = 150;
    const QStringList origins{"a", "b", "c", "d"};
    std::vector<std::thread> threads;
    for (const QString& origin : origins) {
        // Each thread copies its origin, which is also what tells its entries apart in the common
        // file.
        threads.emplace_back([origin] {
            for (int number = 0; number < kEntries; ++number)
                LogLine(LogLevel::Debug, origin) << number;
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    const QStringList lines = withoutTimes(logLines());
    for (const QString& origin : origins) {
        const QString head = "[DEBUG][" + origin + "]: ";
        QStringList expected;
        for (int number = 0; number < kEntries; ++number)
            expected.append(head + QString::number(number));
        // Entries of different threads may interleave freely; only the order within one origin is
        // fixed.
        EXPECT_EQ(lines.filter(head), expected);
    }
}

TEST_F(Logging, ClearingEmptiesTheFileAndLoggingGoesOn)
{
    VELMORA_LOG(Info) << "old";
    // Reading "old" back first proves that it was in the file, so its absence later comes from the
    // clearing.
    ASSERT_EQ(logLines().size(), 1);

    CLogManger::getInstance()->clearLogFile();
    CLogManger::getInstance()->addLog(9, "B.cpp:2", "new");
    // Level 9 has no name, which leaves its brackets empty.
    EXPECT_THAT(withoutTimes(logLines()), ElementsAre("[][B.cpp:2]: new"));
}

TEST(LogBuilder, DoesNothingBeforeAndAfterTheHostsLogAndFindsEachNewOne)
{
    const auto useEverything = [] {
        VELMORA_LOG(Error) << "lost";
        CLogManger::getInstance()->flush();
        CLogManger::getInstance()->clearLogFile();
        EXPECT_EQ(CLogManger::getInstance()->logFile(), nullptr);
    };
    useEverything();

    GlobalData context;
    CommonFun::setGlobalData(&context);
    for (const char* path : {"first.log", "second.log"}) {
        {
            // The file is declared before the thread, so it outlives the thread that writes to it.
            LogFile file(path);
            CLogThread thread;
            thread.start();
            context.setLogFile(&file);
            context.setLogThread(&thread);

            VELMORA_LOG(Error) << "kept";
            // Nothing here gives the file to the thread directly; it has to come by way of the
            // context.
            ASSERT_EQ(thread.logFile(), &file);
            awaitInLog(path, "kept");
        }
        useEverything(); // The context still points to both.
        // One line means that the calls after the end neither added "lost" nor emptied the file.
        EXPECT_EQ(readFile(path).count('\n'), 1);
    }
    CommonFun::setGlobalData(nullptr);
}

TEST(LogThread, StoppedWriterWritesAndFlushesWhatIsQueuedFirst)
{
    constexpr int kEntries = 1000;
    LogFile file("app.log");
    CLogThread thread;
    thread.setLogFile(&file);
    // Everything is queued before the thread starts, and stop follows at once, so the writer has
    // to empty its queue before it obeys.
    for (int number = 0; number < kEntries; ++number)
        thread.addLog(LogLevel::Info, "child", QString::number(number));
    thread.start();
    thread.stop();
    thread.wait();

    // The test does not flush the file itself, so the entries are there only if the writer did.
    EXPECT_EQ(entriesIn("app.log"), numbered(LogLevel::Info, kEntries));
    // A writer that has ended does not count as idle, even with an empty queue.
    EXPECT_FALSE(thread.isIdle());
}

TEST(EndingHost, FindsEverythingItLoggedInItsLog)
{
    constexpr int kEntries = 5000;
    expectSameEntries(entriesOfChild(LogLevel::Info, kEntries, "end"), numbered(LogLevel::Info, kEntries));
}

TEST(LogThread, StopEndsAnIdleWriterForGood)
{
    LogFile file("app.log");
    CLogThread thread;
    thread.setLogFile(&file);
    thread.start();
    thread.stop();
    thread.wait();

    thread.addLog(LogLevel::Info, "A.cpp:1", "late");
    // Starting again must not revive the writer: the thread ends at once and "late" stays
    // unwritten.
    thread.start();
    thread.wait();
    // Brings anything left in the buffer to disk, so that an entry written by mistake would show.
    file.flush();
    EXPECT_EQ(readFile("app.log"), "");
}

TEST(LogThread, WhileEntriesAreQueuedOnlyAnErrorIsFlushedAtOnce)
{
    // The log rolls over after the first write that finds the file on disk at its limit; buffered text does not count.
    // Had every entry been flushed, it would roll over after the error; had none, not at all.
    LogFile file("app.log");
    file.setMaxSize(1);
    CLogThread thread;
    thread.setLogFile(&file);
    // A line of 600 letters takes 637 bytes with its frame, so two make 1274 and exceed the limit
    // of 1024. They reach the disk with the error's flush, and "after" is the write that finds
    // them there and rolls over.
    const QString half(600, 'h');
    for (const LogItem& item : {LogItem{LogLevel::Info, "o", half}, LogItem{LogLevel::Warn, "o", half},
                                LogItem{LogLevel::Error, "o", "error"}, LogItem{LogLevel::Info, "o", "after"}})
        thread.addLog(item);
    thread.start();
    awaitIdle(thread);

    QStringList rolled = entriesIn("app.log.1");
    rolled.replaceInStrings(half, "half");
    EXPECT_THAT(rolled, ElementsAre("[INFO][o]: half", "[WARN][o]: half", "[ERROR][o]: error", "[INFO][o]: after"));
    EXPECT_EQ(readFile("app.log"), "");
}

TEST(KilledHost, FindsAnErrorLoggedBehindABurstAsSoonAsItCanBeWritten)
{
    // Were the writer to pause after every hundred entries here, the burst would take five seconds: the host waits
    // four at most for its writer to be idle before it is killed.
    constexpr int kBurst = 50'000;
    QStringList expected = numbered(LogLevel::Info, kBurst);
    // The error was logged last and must also stand last: it does not overtake the burst, which
    // has to be complete before it.
    expected.append("[ERROR][child]: last");
    expectSameEntries(entriesOfChild(LogLevel::Info, kBurst, "error"), expected);
}

TEST(KilledHost, FindsInItsLogWhatTheWriterHadTaken)
{
    struct Logged
    {
        int level;
        int count;
    };
    // A burst outgrows the buffer, and its end is written only because the queue ran empty.
    for (const Logged logged : {Logged{LogLevel::Error, 1}, Logged{LogLevel::Info, 500}}) {
        SCOPED_TRACE(logged.count);
        const QString path = homePath("host" + QString::number(logged.count) + ".log");
        QProcess host;
        // Without a fourth argument the child waits until its writer is idle and then kills
        // itself.
        host.start(KILLED_AFTER_LOGGING, {path, QString::number(logged.level), QString::number(logged.count)});
        ASSERT_TRUE(host.waitForFinished(-1));
        ASSERT_EQ(host.exitStatus(), QProcess::CrashExit);
        ASSERT_EQ(host.exitCode(), SIGKILL);

        QStringList expected;
        for (int number = 0; number < logged.count; ++number)
            expected.append("[" + LogFile::levelName(logged.level) + "][child]: " + QString::number(number));
        const QStringList entries = entriesIn(path);
        EXPECT_EQ(entries.size(), logged.count);
        EXPECT_EQ(entries, expected);
    }
}
