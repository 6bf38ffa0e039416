/*
 * Checks file names, file facts, text reading and folder copying against real files that each test
 * writes first. Relative paths are resolved in the current folder, so the tests rely on starting
 * in an empty one. The copy tests compare contents afterwards as well as the returned flag,
 * because a refused or failed copy must leave the target as it was. One of them runs the copy in a
 * child process to make writing fail halfway.
 */
#include "context/CommonFun.h"
#include "support/Testing.h"

#include <QDateTime>
#include <QDir>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::ElementsAre;

namespace {

/// Whether the work succeeded in a child process in which no file grows beyond the size, as on a full disk. Nothing
/// when the child did not end by itself.
std::optional<bool> succeedsWithFileSizeLimit(rlim_t bytes, const std::function<bool()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        // By default this signal kills the process; ignored, it lets the write fail with an error
        // that the copy can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        // This also lowers the hard limit, which an unprivileged process cannot raise again, so it
        // must happen in the child only.
        setrlimit(RLIMIT_FSIZE, &limit);
        // Leaving through _exit keeps the child from running the rest of the tests and the
        // parent's exit handlers.
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    // The failed fork is tested first because waitpid(-1) would wait for any child.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

} // namespace

TEST(FileNames, InvalidCharactersAreFoundAnywhere)
{
    // Each of the nine characters becomes one underscore, while the comma stays.
    EXPECT_EQ(CommonFun::replaceInvalidFileNameChars(R"(报告,\/:*?"<>|.txt)"), "报告,_________.txt");

    QString invalid;
    EXPECT_TRUE(CommonFun::isValidFileName("Q1, 报告.v2.doc", invalid));
    // The list is filled in for a valid name too; its commas only separate the entries.
    EXPECT_EQ(invalid, R"(\,/,:,*,?,",<,>,|)");
    for (const char* name : {"report?.doc", "report.x?.doc", "../a.txt", "..\\a.txt"})
        EXPECT_FALSE(CommonFun::isValidFileName(name, invalid)) << name;
}

TEST(FileFacts, DescribeAFile)
{
    writeFile("in/million", QByteArray(1'000'000, 'a'));
    writeFile("empty", "");
    QFile file("in/million");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // QFile can set the time only while the file is open. The value is local time, like the text
    // expected below.
    file.setFileTime(QDateTime({2024, 1, 15}, {8, 30}), QFile::FileModificationTime);

    EXPECT_EQ(CommonFun::getFileName("in/million"), "million");
    EXPECT_EQ(CommonFun::getFileMd5("in/million"), "7707D6AE4E027C70EEA2A935C2296F21");
    EXPECT_EQ(CommonFun::getFileSha1("in/million"), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F");
    EXPECT_EQ(CommonFun::getFileMd5("empty"), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(CommonFun::getFileSizeText("in/million"), "1000000");
    EXPECT_EQ(CommonFun::getFileModifiedTime("in/million"), "Mon Jan 15 08:30:00 2024");
    // The file need not exist, but its folder must: the next test gets 0 for a missing folder.
    EXPECT_GT(CommonFun::getDiskFreeSpace("in/not yet downloaded"), 0);
}

TEST(FileFacts, AreEmptyForAMissingFile)
{
    EXPECT_EQ(CommonFun::getFileMd5("missing"), "");
    EXPECT_EQ(CommonFun::getFileSha1("missing"), "");
    EXPECT_EQ(CommonFun::getFileSizeText("missing"), "0");
    EXPECT_EQ(CommonFun::getFileModifiedTime("missing"), "");
    EXPECT_EQ(CommonFun::getDiskFreeSpace("missing/file"), 0);
}

TEST(TextFiles, AreReadAsGbkUnlessMarkedAndAllOrNone)
{
    // These four bytes are 中文 in GBK; the other file starts with the UTF-8 byte order mark, which
    // must not appear in the text.
    writeFile("gbk", "\xD6\xD0\xCE\xC4\r\nend");
    writeFile("marked", "\xEF\xBB\xBF中文");

    EXPECT_THAT(CommonFun::readTextFiles({"gbk", "marked"}), ElementsAre("中文\nend", "中文"));
    // One missing file discards the others and yields a single empty string, not an empty list.
    EXPECT_THAT(CommonFun::readTextFiles({"gbk", "missing"}), ElementsAre(""));
}

TEST(CopyDirectory, FiltersTheTopLevelOnly)
{
    for (const char* name : {"from/a.txt", "from/b.log", "from/sub/c.log"})
        writeFile(name, name);
    // AllDirs lets folders through whatever the name filter says. The filter is not handed down,
    // so sub/c.log is copied while b.log at the top is not.
    const QDir from("from", "*.txt", QDir::Name, QDir::Files | QDir::AllDirs);

    // The target itself may be created, but not its missing parent.
    EXPECT_FALSE(CommonFun::copyDirectory(from, QDir("no/parent"), false));
    ASSERT_TRUE(CommonFun::copyDirectory(from, QDir("from2"), false));
    EXPECT_EQ(readFile("from2/a.txt"), "from/a.txt");
    EXPECT_EQ(readFile("from2/sub/c.log"), "from/sub/c.log");
    EXPECT_FALSE(QFile::exists("from2/b.log"));
}

TEST(CopyDirectory, SourceThatIsNoFolderCopiesNothing)
{
    writeFile("file", "not a folder");
    for (const char* source : {"gone", "file"}) {
        EXPECT_FALSE(CommonFun::copyDirectory(QDir(source), QDir("to"), true)) << source;
        EXPECT_FALSE(QFile::exists("to")) << source;
    }
}

TEST(CopyDirectory, OverwritesOnlyWhenAskedAtAnyDepth)
{
    writeFile("from/sub/a", "new");
    writeFile("to/sub/a", "old");

    EXPECT_FALSE(CommonFun::copyDirectory(QDir("from"), QDir("to"), false));
    EXPECT_EQ(readFile("to/sub/a"), "old");
    EXPECT_TRUE(CommonFun::copyDirectory(QDir("from"), QDir("to"), true));
    EXPECT_EQ(readFile("to/sub/a"), "new");
}

TEST(CopyDirectory, AnOverwriteThatFailsKeepsTheOldFile)
{
    // Only this file exceeds the limit of 50'000 bytes; b would fit, yet has to stay old as well.
    writeFile("from/a", QByteArray(100'000, 'n'));
    writeFile("from/b", "new b");
    writeFile("to/a", "old a");
    writeFile("to/b", "old b");
    // The extra permission makes from/b differ from an ordinary new file, so the last check shows
    // that permissions are copied.
    ASSERT_TRUE(QFile::setPermissions("from/b", QFile::permissions("from/b") | QFile::ExeOwner));

    const auto copy = [] { return CommonFun::copyDirectory(QDir("from"), QDir("to"), true); };
    // An empty optional is not equal to false, so a crashed child fails the check instead of
    // passing as a failed copy.
    EXPECT_EQ(succeedsWithFileSizeLimit(50'000, copy), false);
    EXPECT_EQ(readFile("to/a"), "old a");
    EXPECT_EQ(readFile("to/b"), "old b");
    // Hidden files are listed too, so that a leftover partial copy is noticed.
    EXPECT_THAT(QDir("to").entryList(QDir::Files | QDir::Hidden), ElementsAre("a", "b"));

    EXPECT_EQ(succeedsWithFileSizeLimit(200'000, copy), true);
    EXPECT_EQ(readFile("to/a"), QByteArray(100'000, 'n'));
    EXPECT_EQ(readFile("to/b"), "new b");
    EXPECT_EQ(QFile::permissions("to/b"), QFile::permissions("from/b"));
}

TEST(CopyDirectory, RefusesToCopyOntoOrIntoItself)
{
    writeFile("from/a", "content");
    ASSERT_TRUE(QFile::link("from", "alias"));
    // Comparing the paths as text would miss "from/." and the link, and a copy into an inner
    // folder would find its own output as input.
    for (const char* target : {"from", "from/.", "alias", "from/inner", "alias/inner"})
        EXPECT_FALSE(CommonFun::copyDirectory(QDir("from"), QDir(target), true)) << target;

    QDir().mkdir("links");
    // The folders differ, but the file is the same one seen through a link; clearing the target
    // first would destroy the source. The link needs the full path because a relative one is
    // resolved from the folder of the link.
    ASSERT_TRUE(QFile::link(homePath("from/a"), "links/a"));
    EXPECT_FALSE(CommonFun::copyDirectory(QDir("links"), QDir("from"), true));

    EXPECT_EQ(readFile("from/a"), "content");
    EXPECT_FALSE(QFile::exists("from/inner"));
}
