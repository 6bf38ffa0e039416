#include "common/TextRewriter.h"
#include "context/CommonFun.h"

#include <QColor>
#include <QFileInfo>
#include <QRegularExpression>

// Each template is filled by one call of arg, so that a "%2" in a value stays as it is. The values go to the
// placeholders in ascending order; not every template uses every number.

namespace {

const QLatin1String
    kButton(R"html(<div id="%1" msgid="%3" class="cardbtn" onclick="cardbtnclicked(this)">%2</div>)html");
const QLatin1String kFileRow(
    R"html(<div id="%1" filename="%4" filesize="%5" docId="%6" onclick="cardfiledownload(this)" class="cardline">)html"
    R"(<img src="%2" style="width:%3px;height:%3px;float:left;margin-top:6px;">)"
    R"(<div class="cardContentText">%4</div></div>)");
const QLatin1String
    kImage(R"(<div class="cardimg" fileid = "%1" style="background:url(%2) center no-repeat;" name="%3"></div>)");
const QLatin1String kPicture(R"(<img fileid = "%1" src="%2" name="%4" style="width:%3px;height:%3px;float:%5;"/>)");
const QLatin1String
    kPictureOnTheLeft(R"(<div style="margin:16px 12px 12px 12px;">%1)"
                      R"(<div class="cardMixContentText" style="margin-left:%4px;min-height:%5px;">%2</div></div>)");
const QLatin1String
    kPictureOnTheRight(R"(<div style="margin:16px 12px 12px 12px;">)"
                       R"(<div class="cardMixContentText" style="margin-right:%4px;">%1</div>%2</div>)");
const QLatin1String
    kLine(R"(<div class="cardline"><div class="cardIcon">&#xe615</div><div class="cardContentText">%1%2</div></div>)");
const QLatin1String kUnsupported(R"(<div class="cardline"><div class="cardIcon" style="color:#ff6562;">&#xf658</div>)"
                                 R"(<div class="cardContentText">%1</div></div>)");

const QLatin1String kText(R"(<div style="color:%1;%5font-family:microsoft yahei;font-size:%2px;%3;%6">%4</div>)");
const QLatin1String kBold("font-weight:bold;");
const QLatin1String kBackground("background-color:%1;");
const QLatin1String kBodyLayout("padding:10px 12px 0 12px;");
/// Closes the style attribute itself, so the rest of kText's style is left stray in the tag.
const QLatin1String kTitleLayout(R"(height:25px;padding:8px 12px 5px 12px;" class="cardtitle")");
const QLatin1String kBodyColor("#121A2C");
const QLatin1String kColorOnBackground("#ffffff");

constexpr int kBodyFontSize = 15;
constexpr int kTitleFontSize = 17;
constexpr int kSmallPicture = 21;
constexpr int kLargePicture = 63;
constexpr int kGapBesidePicture = 8;

QString escapedFileName(const QString& path)
{
    return QFileInfo(path).fileName().toHtmlEscaped();
}

/// For url(...) in a style attribute.
QString escapedForCssUrl(const QString& path)
{
    return replaceEach(path, {{"(", "%28"}, {")", "%29"}, {"\"", "%22"}, {"'", "%27"}}).toHtmlEscaped();
}

/// QColor alone is not enough: it reads a name only up to the first character outside Latin-1.
QString validColorOrEmpty(const QString& color)
{
    static const auto& word = *new QRegularExpression(QRegularExpression::anchoredPattern("#?[0-9A-Za-z]+"));
    return word.match(color).hasMatch() && QColor::isValidColor(color) ? color : QString();
}

QString floatingPicture(const QString& fileId, const QString& source, const QString& imagePath, int size,
                        const QString& side)
{
    return kPicture.arg(fileId.toHtmlEscaped(), source.toHtmlEscaped(), QString::number(size),
                        escapedFileName(imagePath), side);
}

} // namespace

QString CommonFun::makeCardButton(const QString& label, const QString& id, const QString& msgId)
{
    return kButton.arg(id.toHtmlEscaped(), label.toHtmlEscaped(), msgId.toHtmlEscaped());
}

QString CommonFun::makeCardFile(const QString& id, const QString& fileName, const QString& fileSize,
                                const QString& docId, int iconSize)
{
    const QString icon = toFileUrl(getMucDocIcon(fileName, QString()));
    return kFileRow.arg(id.toHtmlEscaped(), icon.toHtmlEscaped(), QString::number(iconSize), fileName.toHtmlEscaped(),
                        fileSize.toHtmlEscaped(), docId.toHtmlEscaped());
}

QString CommonFun::makeCardImage(const QString& fileId, const QString& imagePath)
{
    return kImage.arg(fileId.toHtmlEscaped(), escapedForCssUrl(imagePath), escapedFileName(imagePath));
}

QString CommonFun::makeCardMixed(const QString& text, const QString& leftFileId, const QString& imagePath, int leftSize,
                                 const QString& rightFileId, const QString& rightSource, int rightSize)
{
    if (!leftFileId.isEmpty()) {
        const int size = leftSize == 1 ? kLargePicture : kSmallPicture;
        return kPictureOnTheLeft.arg(floatingPicture(leftFileId, imagePath, imagePath, size, "left"), text,
                                     QString::number(size + kGapBesidePicture), QString::number(size));
    }
    if (!rightFileId.isEmpty()) {
        const int size = rightSize == 1 ? kSmallPicture : kLargePicture;
        return kPictureOnTheRight.arg(text, floatingPicture(rightFileId, rightSource, imagePath, size, "right"),
                                      QString::number(size + kGapBesidePicture));
    }
    return makeCardTitle(text, false, kBodyColor, false);
}

QString CommonFun::makeCardTitle(const QString& text, bool isTitle, const QString& color, bool bold)
{
    const QString validColor = validColorOrEmpty(color);
    const bool hasBackground = isTitle && !validColor.isEmpty();
    return kText.arg(hasBackground ? kColorOnBackground : validColor,
                     QString::number(isTitle ? kTitleFontSize : kBodyFontSize), isTitle ? kTitleLayout : kBodyLayout,
                     text, hasBackground ? kBackground.arg(validColor) : QString(), bold ? kBold : QLatin1String());
}

QString CommonFun::makeCardLine(const QString& first, const QString& second)
{
    return kLine.arg(first, second);
}

QString CommonFun::makeUnsupportedCard()
{
    return kUnsupported.arg(QObject::tr("unsupportedMessage"));
}
