/*
 * Checks the drawing helpers by the colours of single pixels: round and rounded pictures,
 * thumbnails, masks, stretched pictures and icon glyphs. Many sources are blue with a red part, so
 * that a colour tells which part of the source arrived where. One test builds a large PNG by hand
 * and measures the memory of each call in a child process before it draws in its own. Sizes that
 * are zero, negative or far too large have to give a null pixmap.
 */
#include "common/InAChild.h"
#include "common/Watermark.h"
#include "context/CommonFun.h"
#include "support/Pictures.h"

#include <QPainter>
#include <QSet>
#include <QtEndian>

#include <functional>
#include <limits>

namespace {

constexpr char kRed[] = "#ffff0000";
constexpr char kBlue[] = "#ff0000ff";
constexpr char kClear[] = "#00000000";

/// Blue, with a red rectangle.
QImage marked(const QSize& size, const QRect& mark)
{
    QImage image = plainImage(size, Qt::blue);
    QPainter(&image).fillRect(mark, Qt::red);
    return image;
}

QImage pixelsOf(const QPixmap& picture)
{
    // Comparing two images takes their formats into account, so pictures from different sources
    // are brought to the same one first.
    return picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

quint32 crc32(const QByteArray& bytes)
{
    // This is the checksum PNG asks for: it starts with all bits set, uses the reflected
    // polynomial and turns all bits over at the end.
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xedb88320 ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = type + data;
    QByteArray length(4, 0);
    QByteArray crc(4, 0);
    // The length counts the data alone, while the checksum covers the type as well. PNG stores
    // both with the highest byte first.
    qToBigEndian(quint32(data.size()), length.data());
    qToBigEndian(crc32(typed), crc.data());
    return length + typed + crc;
}

/// A PNG of a blue square with a red one in its middle half, written without holding the picture: its file is small,
/// its pixels would take 100 MB.
QString writeLargePng(const QString& path)
{
    constexpr int kSide = 5000;
    // The last three bytes stay 0: the standard compression and filter methods, and no
    // interlacing.
    QByteArray header(13, 0);
    qToBigEndian(quint32(kSide), header.data());
    qToBigEndian(quint32(kSide), header.data() + 4);
    header[8] = 8; // bits per channel
    header[9] = 2; // red, green and blue

    // A row starts with its filter byte, 0 for none, hence the 1 in the offset. A pixel takes 3
    // bytes, so the red part starts at 1 + 1250 x 3 = 3751 and is 7500 bytes long.
    const auto row = [](bool marked) {
        QByteArray pixels = QByteArray(1, 0) + QByteArray::fromHex("0000ff").repeated(kSide);
        if (marked)
            pixels.replace(1 + kSide / 4 * 3, kSide / 2 * 3, QByteArray::fromHex("ff0000").repeated(kSide / 2));
        return pixels;
    };
    const QByteArray outer = row(false).repeated(kSide / 4);
    const QByteArray rows = outer + row(true).repeated(kSide / 2) + outer;

    // qCompress() puts 4 bytes with the length before the zlib stream; they are cut off because
    // IDAT holds the bare stream.
    writeFile(path, QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", header) +
                        pngChunk("IDAT", qCompress(rows).mid(4)) + pngChunk("IEND", {}));
    return path;
}

} // namespace

TEST(Drawing, RoundAvatarHasClearCornersAndASoftEdge)
{
    const QString path = writePng("face.png", plainImage({90, 30}, Qt::red));
    for (const QPixmap& round : {CommonFun::roundPixmap(path, 40), CommonFun::roundPixmapFromImage(path, 40)}) {
        ASSERT_EQ(round.size(), QSize(40, 40));
        // The middle of pixel (4, 4) is 15.5 x 1.414 = 21.9 away from the centre, beyond the
        // radius of 20.
        EXPECT_EQ(colorAt(round, 4, 4), kClear);
        EXPECT_EQ(colorAt(round, 35, 35), kClear);
        EXPECT_EQ(colorAt(round, 20, 1), kRed);

        QSet<QString> colors;
        // Along this row the picture goes from clear to red, so a third colour means that the edge
        // is blended.
        for (int x = 0; x < 20; ++x)
            colors << colorAt(round, x, 1);
        EXPECT_GT(colors.size(), 2);
    }
}

TEST(Drawing, RoundedCornersFollowTheRadius)
{
    const QPixmap rounded = CommonFun::roundedPixmap(writePng("a.png", plainImage({9, 9}, Qt::red)), {80, 60}, 20);
    ASSERT_EQ(rounded.size(), QSize(80, 60));
    // The corner's circle is centred on (20, 20): (4, 4) is 21.9 away and outside, (7, 7) is 17.7
    // away and inside.
    EXPECT_EQ(colorAt(rounded, 4, 4), kClear);
    EXPECT_EQ(colorAt(rounded, 7, 7), kRed);
    EXPECT_EQ(colorAt(rounded, 40, 0), kRed);
}

TEST(Drawing, ExtremeSizesAndRadiiAreClamped)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    const QString path = writePng("a.png", plainImage({9, 9}, Qt::red));
    const QPixmap round = CommonFun::roundedPixmap(path, {80, 60}, kMax);
    EXPECT_EQ(colorAt(round, 8, 8), kClear);
    // Both radii are far too large for the picture and have to be cut to the same one.
    EXPECT_EQ(pixelsOf(round), pixelsOf(CommonFun::roundedPixmap(path, {80, 60}, 1000)));

    EXPECT_TRUE(CommonFun::roundPixmap(path, kMax).isNull());
    EXPECT_TRUE(CommonFun::roundPixmapFromImage(path, kMax).isNull());
    EXPECT_TRUE(CommonFun::roundedPixmap(path, {kMax, 5}, 2).isNull());
    EXPECT_TRUE(CommonFun::topicMaskPixmap(path, kMax).isNull());
    EXPECT_TRUE(CommonFun::roundPixmap(QPixmap(path), kMax).isNull());
    EXPECT_TRUE(drawWatermark({kMax, kMax}, "a", "b").isNull());
}

TEST(Drawing, ThumbnailIsTheCentre)
{
    const struct
    {
        // The cut is centred and has the target's shape if the source is large enough: from 900 x
        // 300 it is 600 x 300 at x = 150, then scaled to 100 x 50. Nothing is enlarged, so a side
        // shorter than the target keeps its length: 60 x 301 gives 60 x 50, from row (301 - 50) /
        // 2 = 125.
        QSize source;
        QRect centre;
        QSize result;
    } cases[] = {
        {{400, 50}, {150, 0, 100, 50}, {100, 50}},   {{60, 301}, {0, 125, 60, 50}, {60, 50}},
        {{900, 300}, {150, 0, 600, 300}, {100, 50}}, {{300, 400}, {0, 125, 300, 150}, {100, 50}},
        {{30, 20}, {0, 0, 30, 20}, {30, 20}},
    };
    for (const auto& [source, centre, result] : cases) {
        const QString path = QString("%1x%2.png").arg(source.width()).arg(source.height());
        const QPixmap thumbnail = CommonFun::thumbnailPixmap(writePng(path, marked(source, centre)), {100, 50});
        EXPECT_EQ(pixelsOf(thumbnail), plainImage(result, Qt::red)) << path;
    }
}

// Decoded whole, the picture would take 100 MB, and as much again for each copy.
TEST(Drawing, SmallPictureOfALargeFileTakesLittleMemory)
{
    const QString path = writeLargePng("large.png");
    writePng("Resources/images/Dynamic/topic_mask.png", plainImage({20, 20}, Qt::black));

    // Each call may add up to 20,000 KiB, while one decoded copy of 5000 x 5000 x 4 bytes is about
    // 97,656 KiB.
    const std::function<QPixmap()> calls[] = {
        [&] {
            return CommonFun::thumbnailPixmap(path, {100, 100});
        },
        [&] { return CommonFun::roundPixmap(path, 100); },
        [&] { return CommonFun::roundPixmapFromImage(path, 100); },
        [&] {
            return CommonFun::roundedPixmap(path, {100, 100}, 10);
        },
        [&] { return CommonFun::topicMaskPixmap(path, 100); },
    };
    // First, since a child has none of its parent's threads: Qt scales large pictures on the threads of a pool.
    for (const auto& call : calls)
        EXPECT_LT(peakGrowthOf(call), 20'000) << "KiB";

    for (const auto& call : calls) {
        const QPixmap picture = call();
        ASSERT_EQ(picture.size(), QSize(100, 100));
        // Scaled to 100 pixels, the red part covers 25 to 74 both ways, so these points lie inside
        // it and the next two outside.
        for (const QPoint& inside : {QPoint(50, 30), QPoint(70, 50)})
            EXPECT_EQ(colorAt(picture, inside.x(), inside.y()), kRed);
        for (const QPoint& outside : {QPoint(50, 20), QPoint(80, 50)})
            EXPECT_EQ(colorAt(picture, outside.x(), outside.y()), kBlue);
    }
}

TEST(Drawing, TopicMaskCutsTheCentreOfAWidePicture)
{
    QImage mask = plainImage({20, 20}, Qt::white);
    // Black keeps the picture and white clears it. Scaled from 20 to 30 pixels, the border between
    // them is at row 15.
    QPainter(&mask).fillRect(0, 10, 20, 10, Qt::black);
    writePng("Resources/images/Dynamic/topic_mask.png", mask);

    // The centre square covers columns 100 to 199, which are all red. If the picture were squeezed
    // instead of cut, column 0 would be blue.
    const QPixmap topic = CommonFun::topicMaskPixmap(writePng("wide.png", marked({300, 100}, {90, 0, 120, 100})), 30);
    ASSERT_EQ(topic.size(), QSize(30, 30));
    EXPECT_EQ(colorAt(topic, 15, 5), kClear);
    EXPECT_EQ(colorAt(topic, 0, 25), kRed);
}

TEST(Drawing, NinePatchStretchesOnlyTheMiddle)
{
    const QPixmap source = QPixmap::fromImage(marked({25, 30}, {10, 10, 9, 9}));
    // The blue margins stay 10 at the left and top, 6 at the right and 11 at the bottom, so red
    // gets 100 - 16 = 84 by 60 - 21 = 39. A width of 14 is less than both side margins and leaves
    // no room for red.
    EXPECT_EQ(pixelsOf(CommonFun::stretchNinePatch({100, 60}, source)), marked({100, 60}, {10, 10, 84, 39}));
    EXPECT_EQ(pixelsOf(CommonFun::stretchNinePatch({14, 60}, source)), plainImage({14, 60}, Qt::blue));
}

TEST(Drawing, NoSizeOrNoPictureGivesANullPixmap)
{
    // The same file serves as the mask, so topicMaskPixmap() cannot fail for the lack of one.
    const QString path = writePng("Resources/images/Dynamic/topic_mask.png", plainImage({9, 9}, Qt::black));
    const std::pair<QString, int> cases[] = {{path, 0}, {path, -1}, {"missing.png", 8}};
    for (const auto& [file, size] : cases) {
        for (const QPixmap& picture :
             {CommonFun::roundPixmap(file, size), CommonFun::roundPixmapFromImage(file, size),
              CommonFun::roundedPixmap(file, {size, 4}, 2), CommonFun::thumbnailPixmap(file, {4, size}),
              CommonFun::topicMaskPixmap(file, size)})
            EXPECT_TRUE(picture.isNull()) << file << size;
    }
    EXPECT_TRUE(CommonFun::stretchNinePatch({0, 4}, QPixmap(path)).isNull());
    EXPECT_TRUE(CommonFun::renderIconGlyph("x", Qt::red, {0, 0}, 12).isNull());
}

TEST(Drawing, UnknownSessionGroupIconIsTheFirst)
{
    EXPECT_EQ(CommonFun::sessionGroupIcon(3), "Resources/images/SessionGroupIcon/SessionGroup4.png");
    // Cut to 32 bits, the last number would be 1 and give the second icon.
    for (const qint64 number : {0LL, 4LL, -1LL, (1LL << 32) + 1})
        EXPECT_EQ(CommonFun::sessionGroupIcon(number), "Resources/images/SessionGroupIcon/SessionGroup1.png");
}

TEST(IconFont, GlyphIsDrawnCentredOnAClearPicture)
{
    EXPECT_EQ(CommonFun::iconFont().pixelSize(), 12);

    const QPixmap glyph = CommonFun::renderIconGlyph("■", Qt::blue, {60, 40}, 20);
    ASSERT_EQ(glyph.size(), QSize(60, 40));
    EXPECT_EQ(colorAt(glyph, 30, 20), kBlue);
    // A glyph 20 pixels wide around column 30 ends well short of column 10.
    EXPECT_EQ(colorAt(glyph, 10, 20), kClear);
}

TEST(IconFont, OnlyVariantZeroTellsTheStatusesApart)
{
    // Each string holds the glyphs for the statuses 0 to 5 in order. In variant 0 the statuses 1
    // and 5 share a glyph, as do 2 and 3; the other variants tell only status 0 from the rest.
    const std::pair<int, const char*> variants[] = {{0, "\uE628\uE625\uE627\uE627\uE626\uE625"},
                                                    {1, "\uE698\uE6A1\uE6A1\uE6A1\uE6A1\uE6A1"},
                                                    {2, "\uE699\uE69E\uE69E\uE69E\uE69E\uE69E"},
                                                    {-1, "\uF624\uE62D\uE62D\uE62D\uE62D\uE62D"}};
    for (const auto& [variant, expected] : variants) {
        QString glyphs;
        for (int status = 0; status <= 5; ++status)
            glyphs += CommonFun::statusGlyph(status, variant);
        EXPECT_EQ(glyphs, expected) << variant;
    }
}
