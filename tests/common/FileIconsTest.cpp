/*
 * Checks which icon a file name leads to and what the lookups leave on disk. Most names belong to
 * no existing file, as the suffix alone decides. Template and cloud icons are cached as PNG files
 * below the app data folder, so the tests list those folders after the calls, which requires a
 * cache that starts empty, or plant a red picture there to see it used.
 */
#include "common/InAChild.h"
#include "context/CommonFun.h"
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QDir>

using testing::ElementsAre;

namespace {

QString dataPath(const QString& relativePath)
{
    return CommonFun::getAppDataFolder() + '/' + relativePath;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString templateImage(const char* name)
{
    return QCoreApplication::applicationDirPath() + "/Resources/Html/messageTemplate/images/" + name;
}

} // namespace

TEST(FileIcons, BuiltInSetsGoBySuffix)
{
    // Only the last suffix of the last path component counts, in any case: the dot in
    // "v1.zip/readme" belongs to a folder, so that name has no suffix and gets the folder icon.
    const std::pair<const char*, QString> cases[] = {{"Report.Final.DOCX", "word.png"},
                                                     {"archive.tar.gz", "zip.png"},
                                                     {"film.mkv", "audio.png"},
                                                     {"a.xyz", "unknow.png"},
                                                     {"v1.zip/readme", "folder.png"}};
    for (const auto& [name, icon] : cases) {
        EXPECT_EQ(CommonFun::getFileIcon(name), "images/icon/" + icon);
        EXPECT_EQ(CommonFun::getWdFileIcon(name), "images/wd/" + icon);
    }
    EXPECT_EQ(CommonFun::getMucDocIcon("readme"), "Resources/images/mucOnlineDoc/unknow.png");
    // A type given as second argument takes the place of the missing suffix.
    EXPECT_EQ(CommonFun::getFileIcon("readme", "HTMLPKG"), "images/icon/html.png");
}

TEST(FileIcons, TemplateIconsAreCachedBySuffixAndSize)
{
    EXPECT_EQ(CommonFun::getFileTypeIconPixmap("not downloaded.PDF").size(), QSize(32, 32));
    EXPECT_EQ(CommonFun::getFileTypeIconFile("setup.exe", 48), dataPath("icon/exe_x48.png"));
    EXPECT_EQ(QImage(dataPath("icon/exe_x48.png")).size(), QSize(48, 48));
    // The cache name keeps the suffix as it was written and adds the size only when the caller
    // gave one.
    EXPECT_THAT(filesIn(dataPath("icon")), ElementsAre("PDF.png", "exe_x48.png"));

    // A plain red picture cannot be a template, so a red pixel below proves that the cached file
    // was read.
    const QString cached = writePng(dataPath("icon/doc.png"), plainImage({32, 32}, Qt::red));
    EXPECT_EQ(CommonFun::getFileTypeIconFile("a.doc"), cached);
    EXPECT_EQ(colorAt(CommonFun::getFileTypeIconPixmap("b.doc"), 0, 0), "#ffff0000");
}

TEST(FileIcons, CloudIconsAreCachedBySuffixAndSize)
{
    // The first flag selects 48 pixels instead of 16 and adds a "B" to the cache name; the second
    // asks for the folder icon, whatever the suffix.
    EXPECT_EQ(CommonFun::getCloudFileIcon("a.DOC", true, false).size(), QSize(48, 48));
    EXPECT_EQ(CommonFun::getCloudFileIcon("readme", false, false).size(), QSize(16, 16));
    const QImage folder = CommonFun::getCloudFileIcon("a.DOC", true, true).toImage();
    EXPECT_EQ(folder, CommonFun::getShellFileIcon(homePath(""), true).toImage());
    EXPECT_THAT(filesIn(dataPath("CloudIcon")), ElementsAre("DOCB.png", "folderB.png", "unknown.png"));

    writePng(dataPath("CloudIcon/zip.png"), plainImage({16, 16}, Qt::red));
    EXPECT_EQ(colorAt(CommonFun::getCloudFileIcon("b.zip", false, false), 0, 0), "#ffff0000");
}

TEST(FileIcons, AskingForAnIconTouchesNoFileOfThatName)
{
    // Temporary files now go to a folder that already holds an a.txt. A lookup that used the plain
    // file name there would overwrite or delete it; "../b.txt" does the same for a path built
    // below the cache folder.
    qputenv("TMPDIR", QFile::encodeName(homePath("tmp")));
    writeFile("tmp/a.txt", "temporary");
    writeFile(dataPath("b.txt"), "data");

    EXPECT_FALSE(CommonFun::getFileTypeIconPixmap("elsewhere/a.txt").isNull());
    EXPECT_FALSE(CommonFun::getCloudFileIcon("../b.txt", false, false).isNull());

    EXPECT_EQ(readFile("tmp/a.txt"), "temporary");
    EXPECT_EQ(readFile(dataPath("b.txt")), "data");
    EXPECT_THAT(filesIn("tmp"), ElementsAre("a.txt"));
}

TEST(FileIcons, FailuresAreNeitherCachedNorAnsweredAsFiles)
{
    // A regular file with the folder's name keeps the cache folder from being created.
    writeFile(dataPath("icon"), "in the folder's way");
    EXPECT_EQ(CommonFun::getFileTypeIconFile("a.pdf"), templateImage("unknown.png"));
    EXPECT_FALSE(CommonFun::getFileTypeIconPixmap("a.pdf").isNull());
    EXPECT_TRUE(CommonFun::getShellFileIcon("missing.pdf", true).isNull());

    writeFile("no folder", "");
    // A TMPDIR that is no folder makes temporary files fail, and the cloud icon then comes back
    // null rather than as a substitute.
    qputenv("TMPDIR", QFile::encodeName(homePath("no folder")));
    EXPECT_TRUE(CommonFun::getCloudFileIcon("a.pdf", true, false).isNull());
    EXPECT_THAT(filesIn(dataPath("CloudIcon")), ElementsAre());
}

TEST(FileIcons, IconThatCannotBeSavedIsNotCached)
{
    const auto file = [] { return CommonFun::getFileTypeIconFile("a.pdf", 48) == dataPath("icon/pdf_x48.png"); };
    // A PNG does not fit into 100 bytes, so saving fails in the child. The 0 is a real answer,
    // since a crash would give -1.
    EXPECT_EQ(answerOnAFullDisk(100, file), 0);
    EXPECT_EQ(answerOnAFullDisk(100, [] { return !CommonFun::getFileTypeIconPixmap("a.doc").isNull(); }), 1);
    // The child shares the disk with this process, so a half-written icon would show up here.
    EXPECT_THAT(filesIn(dataPath("icon")), ElementsAre());
    // Without the limit the same call succeeds, so the 0 above came from the failed save and not
    // from a wrong path.
    EXPECT_TRUE(file());
}
