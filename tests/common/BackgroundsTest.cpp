/*
 * Checks the pictures drawn behind windows and chats, and the watermark. The drawing follows the
 * theme set in the context and the size of the screen. Chat backgrounds and watermarks are written
 * to files, and the digest of such a file can go through the settings writer into the account's
 * settings, where a later call finds it and keeps a picture that still matches. Since that writer
 * works on its own, the tests wait for it before they read a digest or watch for a new drawing.
 */
#include "common/InAChild.h"
#include "context/ModifyConfigFileThread.h"
#include "context/UserConfig.h"
#include "records/ThemeData.h"
#include "support/ContextFixture.h"
#include "support/Pictures.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace {

class Backgrounds : public ContextFixture
{
protected:
    Backgrounds()
    {
        // The account's folder, which its openers make at a sign-in: the digests are saved in its settings.
        QDir().mkpath(UserConfig::instance()->accountFolder);
        startSettingsWriter();
    }

    void setTheme(const QString& key, const QString& image, const QString& tile = {})
    {
        ThemeData theme;
        theme.themeKey = key;
        theme.backgroundColor = "#0000ff";
        theme.backgroundImage = image;
        theme.backgroundTileImage = tile;
        context().setTheme(theme);
    }

    QString storedDigest(const QString& name)
    {
        // The digest may still be queued when the drawing call returns.
        awaitSettingsWrites();
        const QString file = UserConfig::instance()->newConfigPath;
        return CommonFun::readConfigValue(file, "/watermark/MD5_" + name, {}).toString();
    }

    /// Whether the call writes the file anew.
    template <typename Call>
    bool redraws(const QString& path, Call call)
    {
        // A date long past makes a rewrite show even within the same clock tick. The path is
        // looked up afresh after the call, so a new file put in place of the old one shows as
        // well.
        const QDateTime longAgo({2001, 1, 1}, {0, 0});
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.setFileTime(longAgo, QFile::FileModificationTime));
        awaitSettingsWrites();
        call();
        return QFileInfo(path).lastModified() != longAgo;
    }

    /// What the call answers in a child process on a full disk. The settings writer is idle first: a child has only
    /// the thread that made it, and a lock held by another stays held.
    template <typename Call>
    qint64 answerOnAFullDisk(Call call)
    {
        awaitSettingsWrites();
        // Without the leading :: the name would find this method, which hides the free function.
        return ::answerOnAFullDisk(100, call);
    }

    const QString folder = CommonFun::getAppDataFolder() + "/waterMark/";
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QString redSquare = writePng("corner.png", plainImage({5, 5}, Qt::red));
};

/// Pixels that PNG cannot squeeze, so that their file outgrows any write buffer.
QImage noise(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 state = 1;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // The fixed start and the wrap-around in 32 bits give the same picture in each run.
            // The lowest byte is dropped because the low bits of such a sequence repeat soonest.
            state = state * 1664525 + 1013904223;
            image.setPixel(x, y, state >> 8);
        }
    }
    return image;
}

/// The highest alpha in a part of the picture.
int strongestInk(const QImage& image, const QRect& part)
{
    int alpha = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x)
            alpha = qMax(alpha, qAlpha(image.pixel(x, y)));
    }
    return alpha;
}

} // namespace

TEST_F(Backgrounds, WindowBackgroundLayersColourTileAndImage)
{
    setTheme("Sea", redSquare, writePng("tile.png", plainImage({3, 8}, Qt::green)));
    const QPixmap picture = CommonFun::themeBackgroundPixmap();

    ASSERT_EQ(picture.size(), screen);
    // The 5 x 5 image lies on top, the tile, 8 pixels high, is repeated along the upper edge, and
    // the colour shows from row 8 down.
    EXPECT_EQ(colorAt(picture, 4, 4), "#ffff0000");
    EXPECT_EQ(colorAt(picture, screen.width() - 1, 7), "#ff00ff00");
    EXPECT_EQ(colorAt(picture, 0, 8), "#ff0000ff");
}

TEST_F(Backgrounds, ChatBackgroundFollowsTheTheme)
{
    const struct
    {
        // The theme's own colour is #0000ff throughout. Plain, without an image, does not use it,
        // NewYear adds it to the key, and Anniversary ignores both colour and image.
        QString theme, image, key, corner, rest;
    } cases[] = {
        {"Plain", "", "Plain", "#fff7f7f7", "#fff7f7f7"},
        {"Sea", redSquare, "Sea", "#ffff0000", "#ff0000ff"},
        {"NewYear", redSquare, "NewYear0000ff", "#ffff0000", "#ff0000ff"},
        {"Anniversary", redSquare, "Anniversary", "#ffc8c8ff", "#ffc8c8ff"},
    };
    for (const auto& [theme, image, key, corner, rest] : cases) {
        setTheme(theme, image);
        // A single text is not enough for a watermark, so the file name does not end in
        // "waterMark".
        const QString path = CommonFun::chatBackgroundImage("only one text", "", false);

        ASSERT_EQ(path, folder + "me_" + key + "0.png");
        EXPECT_EQ(colorAt(path, 0, 0), corner) << theme;
        EXPECT_EQ(colorAt(path, 5, 5), rest) << theme;
        EXPECT_EQ(storedDigest(key), CommonFun::getFileMd5(path));
    }
    EXPECT_EQ(CommonFun::chatBackgroundImage("a", "b", false), folder + "me_Anniversary0waterMark.png");
    EXPECT_EQ(CommonFun::chatBackgroundImage("a", "b", true), folder + "me_Agent.png");
    EXPECT_EQ(colorAt(folder + "me_Agent.png", 0, 0), "#fff9f9f9");
}

TEST_F(Backgrounds, ChatBackgroundIsKeptUntilItIsChanged)
{
    for (const bool agent : {false, true}) {
        const auto ask = [agent] { return CommonFun::chatBackgroundImage("", "", agent); };
        const QString path = ask();
        EXPECT_FALSE(redraws(path, ask));

        // The digest no longer matches, so the ordinary background is drawn again. The agent's is
        // kept, since its size is still right.
        writePng(path, plainImage(screen, Qt::red));
        EXPECT_EQ(redraws(path, ask), !agent);

        writePng(path, plainImage({5, 5}, Qt::red));
        // Now the digest is made to match, so the wrong size alone has to cause the new drawing.
        // ThemeGreen is the key in use while the test sets no theme.
        CommonFun::changeConfigValue(UserConfig::instance()->newConfigPath, "/watermark/MD5_ThemeGreen",
                                     CommonFun::getFileMd5(path), CModifyConfigFile::kIniFormat);
        EXPECT_TRUE(redraws(path, ask));
        EXPECT_EQ(QImage(path).size(), screen);
    }
}

TEST_F(Backgrounds, FailedSaveIsReportedAndLeavesNoDigest)
{
    // Without its final slash the folder's path names a file, so nothing can be created below it.
    writeFile(folder.chopped(1), "in the folder's way");

    EXPECT_EQ(CommonFun::chatBackgroundImage("", "", false), "");
    EXPECT_EQ(CommonFun::chatBackgroundImage("", "", true), "");
    EXPECT_FALSE(CommonFun::createWatermarkImage(folder + "mark.png", "1001", "Ann"));
    EXPECT_EQ(storedDigest("ThemeGreen"), "");
    EXPECT_EQ(storedDigest("00000005"), "");
}

TEST_F(Backgrounds, DigestStaysInsideTheBaseFolderWhateverTheUsersId)
{
    const QDir base(UserConfig::instance()->absoluteBaseFolder());
    // Appended to the base folder, these ids would lead to its parent, to the folder itself, to a
    // neighbour and to the folder itself again.
    for (const char* id : {"..", ".", "me/../neighbour", ""}) {
        signIn(id);
        CommonFun::chatBackgroundImage("", "", false);
        // Without the wait, a misplaced file could appear after the checks.
        awaitSettingsWrites();
        EXPECT_FALSE(QFile::exists(base.filePath("../newConfig.ini"))) << id;
        EXPECT_FALSE(QFile::exists(base.filePath("newConfig.ini"))) << id;
        EXPECT_FALSE(QFile::exists(base.filePath("neighbour/newConfig.ini"))) << id;
    }
}

// A small file is still in the write buffer when the disk turns out to be full, a large one is not.
TEST_F(Backgrounds, SaveOnAFullDiskFailsAndKeepsTheEarlierPicture)
{
    const QString noisy = writePng("noise.png", noise({200, 200}));
    for (const QString& image : {QString(), noisy}) {
        setTheme("Sea", image);
        const QString path = CommonFun::chatBackgroundImage("", "", false);
        const QString agent = CommonFun::chatBackgroundImage("", "", true);
        const QString mark = folder + "mark.png";
        ASSERT_TRUE(CommonFun::createWatermarkImage(mark, "1001", "Ann"));
        // The wrong size forces each call to draw; an up-to-date picture would be kept and the
        // full disk never met. All three files then hold the same bytes, so one copy serves for
        // the comparison.
        for (const QString& file : {path, agent, mark})
            writePng(file, plainImage({5, 5}, Qt::red));
        const QByteArray earlier = readFile(path);

        EXPECT_EQ(answerOnAFullDisk([] { return !CommonFun::chatBackgroundImage("", "", false).isEmpty(); }), 0);
        EXPECT_EQ(answerOnAFullDisk([] { return !CommonFun::chatBackgroundImage("", "", true).isEmpty(); }), 0);
        EXPECT_EQ(answerOnAFullDisk([&] { return CommonFun::createWatermarkImage(mark, "1001", "Ann"); }), 0);
        for (const QString& file : {path, agent, mark})
            EXPECT_EQ(readFile(file), earlier) << file;
    }
}

TEST_F(Backgrounds, WatermarkCoversTheScreenFaintlyAndIsKeptUntilItIsChanged)
{
    const auto create = [] { EXPECT_TRUE(CommonFun::createWatermarkImage("mark.png", "1001", "安娜")); };
    create();

    const QImage mark("mark.png");
    const QSize quarter = screen / 2;
    ASSERT_TRUE(mark.rect().contains(QRect({}, screen)));
    // Halving both sides gives a quarter of the screen. Each quarter needs some ink with an alpha
    // above 4, and none above 20 of 255, or the mark would cover what lies below it.
    for (const int x : {0, quarter.width()}) {
        for (const int y : {0, quarter.height()})
            EXPECT_THAT(strongestInk(mark, {{x, y}, quarter}), testing::AllOf(testing::Gt(4), testing::Le(20)));
    }
    EXPECT_EQ(storedDigest("00000005"), CommonFun::getFileMd5("mark.png"));

    EXPECT_FALSE(redraws("mark.png", create));
    // The damaged content no longer matches the digest, and the new drawing has to equal the first
    // one pixel for pixel.
    writeFile("mark.png", "wiped");
    create();
    EXPECT_EQ(QImage("mark.png"), mark);
}

TEST(BackgroundsWithoutAContext, AreDrawnAllTheSame)
{
    // There is no theme and no account here, yet the calls succeed, the last one even with an
    // empty first text.
    EXPECT_FALSE(CommonFun::themeBackgroundPixmap().isNull());
    EXPECT_FALSE(QImage(CommonFun::chatBackgroundImage("", "", false)).isNull());
    EXPECT_TRUE(CommonFun::createWatermarkImage("mark.png", "", "Ann"));
}
