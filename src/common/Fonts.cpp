#include "common/DpiScale.h"
#include "context/CommonFun.h"
#include "context/GlobalData.h"

#include <QFontDatabase>
#include <QPainter>
#include <QWidget>

namespace {

constexpr char kIconFontFile[] = "Resources/BaseConfig/velmoraimiconfont.ttf";
constexpr int kIconFontPixelSize = 12;

QFont loadIconFont()
{
    const int id = QFontDatabase::addApplicationFont(kIconFontFile);
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(kIconFontPixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

char16_t glyphOfVariantZero(int status)
{
    switch (status) {
    case 0:
        return u'\uE628';
    case 2:
    case 3:
        return u'\uE627';
    case 4:
        return u'\uE626';
    default:
        return u'\uE625';
    }
}

} // namespace

QFont CommonFun::iconFont()
{
    const GlobalData* context = getGlobalData();
    if (const QFont* hostFont = context ? context->getIconFont() : nullptr)
        return *hostFont;

    // Never destroyed: a font that has been drawn with must not outlive the application object's font cache.
    static const QFont* const installed = new QFont(loadIconFont());
    return *installed;
}

QPixmap CommonFun::renderIconGlyph(const QString& glyph, const QColor& color, const QSize& size, int pixelSize)
{
    if (size.isEmpty())
        return {};

    QFont font = iconFont();
    font.setPixelSize(DpiScale::scale(pixelSize));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.setPen(color);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, glyph);
    painter.end();
    return QPixmap::fromImage(image);
}

QString CommonFun::statusGlyph(int status, int variant)
{
    switch (variant) {
    case 0:
        return QChar(glyphOfVariantZero(status));
    case 1:
        return QChar(status == 0 ? u'\uE698' : u'\uE6A1');
    case 2:
        return QChar(status == 0 ? u'\uE699' : u'\uE69E');
    default:
        return QChar(status == 0 ? u'\uF624' : u'\uE62D');
    }
}

void CommonFun::scaleWidgetFont(QWidget* widget)
{
    if (!widget || widget->font().pointSize() <= 0)
        return;

    QFont font = widget->font();
    font.setPointSize(DpiScale::scale(font.pointSize()));
    widget->setFont(font);
}
