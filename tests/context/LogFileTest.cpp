/*
 * Checks how LogFile appends, reopens, rolls over and recovers from failed writes. Most tests
 * write entries, flush them and then compare the files in the current directory. The flush matters
 * because the size limit is measured on what has reached the disk.
 */
#include "context/LogFile.h"

#include "context/Log.h"
#include "support/FileSizeLimit.h"
#include "support/Testing.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using testing::ElementsAre;

namespace {

/// What a line holds besides its message, when the level is INFO and the origin "o".
const int kFrameBytes = formatLogLine("yyyy-MM-dd hh:mm:ss.zzz", "INFO", "o", "").size();

void writeAndFlush(LogFile& file, const QString& message)
{
    file.write(LogLevel::Info, "o", message);
    file.flush();
}

// Sorted by name, the log itself comes first and its copies follow by number.
QStringList logFiles()
{
    return QDir().entryList({"app.log*"}, QDir::Files, QDir::Name);
}

} // namespace

TEST(LogFile, AppendsAndDropsWhatComesWhileItIsClosed)
{
    writeFile("app.log", "earlier\n");
    {
        LogFile file(homePath("app.log"));
        EXPECT_EQ(file.fileName(), "app.log");
        file.write(LogLevel::Info, "o", "one");
        // Reopening a file that is still open must not lose the entry just written.
        file.reopen();
        file.close();
        file.write(LogLevel::Info, "o", "dropped");
        file.reopen();
        file.write(LogLevel::Info, "o", "two");
    }
    EXPECT_THAT(readFile("app.log").toStdString(), testing::MatchesRegex("earlier\n[^\n]*: one\n[^\n]*: two\n"));
}

TEST(LogFile, OneThatCouldNotBeOpenedWorksAfterReopening)
{
    // The folder does not exist yet, so opening fails and the first entry is lost instead of being
    // kept for later.
    LogFile file("logs/app.log");
    writeAndFlush(file, "dropped");
    QDir().mkdir("logs");
    file.reopen();
    writeAndFlush(file, "kept");

    // The frame's size includes the line feed at the end, so the message starts one byte earlier.
    EXPECT_EQ(readFile("logs/app.log").mid(kFrameBytes - 1), "kept\n");
}

TEST(LogFile, RollsOverOnceTheKilobytesAreOnDisk)
{
    // The x line has exactly this many bytes. With 1024 on disk, "next" finds the limit reached
    // and is moved along with the full log; with 1023 it is merely appended.
    for (const int bytes : {1023, 1024}) {
        LogFile file("app.log");
        // Empties what the first round left, so that the second starts from zero bytes.
        file.recreate();
        file.setMaxSize(1);
        writeAndFlush(file, QString(bytes - kFrameBytes, 'x'));
        writeAndFlush(file, "next");
        EXPECT_EQ(QFile::exists("app.log.1"), bytes == 1024);
    }
    EXPECT_TRUE(readFile("app.log.1").endsWith("next\n"));
    EXPECT_EQ(readFile("app.log"), "");
}

TEST(LogFile, RollOverMovesTheCopiesUpAndDropsTheOldest)
{
    // Each file contains its own name, which shows afterwards where its content came from.
    for (const char* name : {"app.log", "app.log.1", "app.log.2", "app.log.3"})
        writeFile(name, name);
    LogFile file("app.log");
    file.setMaxBackups(3);
    file.rollOver();

    QByteArrayList contents;
    for (const QString& name : logFiles())
        contents.append(readFile(name));
    EXPECT_THAT(contents, ElementsAre("", "app.log", "app.log.1", "app.log.2"));
}

TEST(LogFile, WithoutBackupsAFullLogIsDeleted)
{
    writeFile("app.log", "full");
    LogFile file("app.log");
    file.setMaxBackups(0);
    file.rollOver();

    EXPECT_THAT(logFiles(), ElementsAre("app.log"));
    EXPECT_EQ(readFile("app.log"), "");
}

TEST(LogFile, LogThatCannotBeRenamedIsKeptAndNotTriedAgainAtOnce)
{
    const QByteArray full(2000, 'x');
    writeFile("app.log", full);
    // A folder with something in it now has the copy's name, so the log cannot be renamed to it.
    writeFile("app.log.1/in the way", "");
    LogFile file("app.log");
    file.setMaxBackups(1);
    file.setMaxSize(1);

    writeAndFlush(file, "fails to roll");
    QDir("app.log.1").removeRecursively();
    // The way is free again, but the log is still over its limit from before and this write does
    // not try to roll.
    writeAndFlush(file, "appended");
    EXPECT_THAT(logFiles(), ElementsAre("app.log"));

    // Another kilobyte on disk brings the next attempt, which the following write makes.
    writeAndFlush(file, QString(1024, 'y'));
    writeAndFlush(file, "rolls");
    EXPECT_TRUE(readFile("app.log.1").startsWith(full));
    // The 2000 x have no line feed, so the first entry shares their line and four entries make
    // four lines.
    EXPECT_EQ(readFile("app.log.1").count('\n'), 4);
}

TEST(LogFile, AfterAFailedWriteTheLogGoesOnAndTellsHowManyEntriesWereLost)
{
    constexpr int kBefore = 100;
    constexpr int kDuringTheFault = 250;
    constexpr int kAfter = 50;
    LogFile file("app.log");
    int number = 0;
    // The number runs on from call to call, so the three phases log the entries 0 to 399 without a
    // gap.
    const auto writeEntries = [&](int count) {
        for (const int last = number + count; number < last;)
            file.write(LogLevel::Info, "o", "entry " + QString::number(number++));
        file.flush();
    };
    writeEntries(kBefore);
    {
        const FileSizeLimit full(QFileInfo("app.log").size() + 1007); // Within a line.
        writeEntries(kDuringTheFault);
    }
    writeEntries(kAfter);
    file.close();

    const QStringList lines = QString(readFile("app.log")).split('\n', Qt::SkipEmptyParts);
    const QRegularExpression entry(R"(^\[[^]]+\]\[INFO\]\[o\]: entry (\d+)$)");
    const QRegularExpression notice(R"(^\[[^]]+\]\[ERROR\]\[LogFile\]: (\d+) log entries were lost: .+$)");
    QList<int> kept;
    int lost = 0;
    // How many entries were kept before the notice, which is also the index in kept of the first
    // one after it.
    int noticeAt = -1;
    for (int index = 0; index < lines.size(); ++index) {
        // A line is an entry, the first notice, or the one cut by the fault, which must stand
        // directly before a notice.
        if (const QRegularExpressionMatch match = entry.match(lines[index]); match.hasMatch())
            kept.append(match.captured(1).toInt());
        else if (const QRegularExpressionMatch told = notice.match(lines[index]); told.hasMatch() && noticeAt < 0)
            std::tie(lost, noticeAt) = std::pair(told.captured(1).toInt(), kept.size());
        else
            EXPECT_TRUE(notice.match(lines.value(index + 1)).hasMatch())
                << "only the line that the fault cut, and it is ended: " << lines[index].toStdString();
    }

    // The first 100 entries were flushed before the limit came into force, so none of them may be
    // missing.
    ASSERT_GE(noticeAt, kBefore);
    EXPECT_EQ(kept.mid(noticeAt).first(), kBefore + kDuringTheFault) << "the first entry after the fault";
    // Kept and lost add up to 400, so the entry that was cut has to be counted as lost.
    EXPECT_EQ(kept.size() + lost, kBefore + kDuringTheFault + kAfter);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
    EXPECT_EQ(kept.last(), number - 1);
}
