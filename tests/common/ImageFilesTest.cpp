/*
 * Checks how the kind of a picture is told from its first bytes and how a file with the wrong
 * suffix is given the right one. The broken samples carry a signature but do not load, which
 * forces the code to go by the bytes; pictures that load keep their suffix even when it does not
 * fit the content. The repair tests check both the returned path and the files on disk, since a
 * repair must not overwrite or lose anything.
 */
#include "context/CommonFun.h"
#include "records/DefaultPictures.h"
#include "support/Pictures.h"

#include <QDir>

namespace {

// These begin like pictures, but do not load.
const QByteArray kBrokenPng = "\x89PNG and no more";
const QByteArray kBrokenJpeg = "\xFF\xD8\xFF\xE0 and no more";

} // namespace

TEST(ImageFiles, KindIsToldFromFourBytes)
{
    // Four bytes are needed even where the signature is shorter, so "BMx" is unknown. Of the JPEG
    // openings only the one ending in E0 counts; E1 gives 0.
    const std::pair<QByteArray, int> cases[] = {{"BMxx", 1}, {kBrokenJpeg, 2},        {"GIF89a", 3}, {kBrokenPng, 4},
                                                {"BMx", 0},  {"\xFF\xD8\xFF\xE1", 0}, {"text", 0},   {"", 0}};
    for (const auto& [bytes, kind] : cases)
        EXPECT_EQ(CommonFun::detectImageKind(bytes), kind) << bytes.toHex().constData();
}

TEST(ImageFiles, DialogFilterStartsWithTheFormatInTheName)
{
    // The format of the last suffix moves to the front and the others keep their order. GIF is
    // offered only for a GIF, and a name without a dot counts as the suffix itself.
    EXPECT_EQ(CommonFun::getImageFileFilter("photo.JPG"), "JPEG (*.jpg *.jpeg);;PNG (*.png);;BMP (*.bmp)");
    EXPECT_EQ(CommonFun::getImageFileFilter("a.bmp.png"), "PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp)");
    EXPECT_EQ(CommonFun::getImageFileFilter("gif"), "GIF (*.gif);;PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp)");
    EXPECT_EQ(CommonFun::getImageFileFilter("a.tif"), "");
}

TEST(ImageFiles, FormatComesFromTheContentOnlyWhenTheSuffixDoesNotServe)
{
    const QImage image = plainImage({2, 2}, Qt::red);
    writeFile("broken.gif", kBrokenPng);
    writeFile("photo.JPEG", kBrokenJpeg);
    writeFile("notes.Txt", "plain text");

    // The first file holds PNG data but loads, so its suffix stands. The second has no suffix and
    // the third does not load, so their bytes decide. Unknown content and a missing file fall back
    // to the suffix, in the case in which it was written.
    const std::pair<QString, const char*> cases[] = {{writePng("loads.JPG", image), "JPG"},
                                                     {writePng("picture", image), "png"},
                                                     {"broken.gif", "png"},
                                                     {"photo.JPEG", "JPEG"},
                                                     {"notes.Txt", "Txt"},
                                                     {"missing.bmp", "bmp"}};
    for (const auto& [path, format] : cases)
        EXPECT_EQ(CommonFun::getImageFormat(path), format) << path;
}

TEST(ImageFiles, RepairCopiesToTheRightSuffixAndNeverOverAFile)
{
    writeFile("kept.PNG", kBrokenPng);
    // Even a suffix that differs only in case gets a lowercase copy. Both files can exist side by
    // side only where file names are case-sensitive.
    EXPECT_EQ(CommonFun::fixImageFileSuffix("kept.PNG", "none", false), "kept.png");
    EXPECT_EQ(readFile("kept.png"), kBrokenPng);
    EXPECT_TRUE(QFile::exists("kept.PNG"));

    writeFile("moved.v2.gif", kBrokenJpeg);
    QString path = "moved.v2.gif";
    EXPECT_TRUE(CommonFun::fixHeadImageSuffix(path));
    // The path is rewritten through the reference, and only the last suffix changes.
    EXPECT_EQ(path, "moved.v2.jpg");
    EXPECT_EQ(readFile(path), kBrokenJpeg);
    EXPECT_FALSE(QFile::exists("moved.v2.gif"));

    writeFile("twin.jpg", kBrokenPng);
    writeFile("twin.png", "earlier");
    // The existing file's path is the answer although its content differs, and the source stays
    // even with true passed.
    EXPECT_EQ(CommonFun::fixImageFileSuffix("twin.jpg", "none", true), "twin.png");
    EXPECT_EQ(readFile("twin.png"), "earlier");
    EXPECT_TRUE(QFile::exists("twin.jpg"));
}

TEST(ImageFiles, RepairLeavesAFileThatItCannotOrNeedNotRename)
{
    writePng("loads.jpg", plainImage({2, 2}, Qt::red));
    writeFile("photo.jpeg", kBrokenJpeg);
    writeFile("notes.txt", "plain text");
    writeFile("v1.2/bare", kBrokenPng);
    writeFile("blocked.jpg", kBrokenPng);
    QDir().mkdir("blocked.png");

    // In order: a picture that loads, a suffix that already fits, unknown content, a dot that
    // belongs to the folder only, and a target name taken by a folder, so that the copy fails.
    for (const QString name : {"loads.jpg", "photo.jpeg", "notes.txt", "v1.2/bare", "blocked.jpg"}) {
        QString path = name;
        EXPECT_FALSE(CommonFun::fixHeadImageSuffix(path)) << name;
        EXPECT_EQ(path, name);
        EXPECT_EQ(CommonFun::fixImageFileSuffix(name, "none", true), name);
        EXPECT_TRUE(QFile::exists(name)) << name;
    }

    // Here a difference in case alone is no reason to rename, unlike in fixImageFileSuffix above.
    writeFile("upper.PNG", kBrokenPng);
    QString upper = "upper.PNG";
    EXPECT_FALSE(CommonFun::fixHeadImageSuffix(upper));
}

TEST(ImageFiles, EmptyOrMissingFileGivesTheFallback)
{
    writeFile("empty.png", "");
    // The loop variable is a copy because the second call writes to it, so the first call must
    // come before. False does not mean an unchanged path: it now names the default picture.
    for (QString path : {"empty.png", "missing.png"}) {
        EXPECT_EQ(CommonFun::fixImageFileSuffix(path, "none", true), "none");
        EXPECT_FALSE(CommonFun::fixHeadImageSuffix(path));
        EXPECT_EQ(path, kDefaultHeadImage);
    }
}
