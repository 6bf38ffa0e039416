#include "common/DpiScale.h"

#include "common/TextRewriter.h"
#include "platform/Screen.h"

#include <QLayout>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <limits>

namespace {

constexpr double kStepsDescending[] = {4, 3.5, 3, 2.5, 2, 1.5, 1.2};

// Set by the first call for the factor, which in the library comes while it loads; later only by a refresh.
std::atomic<double> keptFactor{1};
std::atomic<bool> isFactorKept{false};

double factorFor(int logicalDpi)
{
    for (const double step : kStepsDescending) {
        if (double(logicalDpi) / kStandardDpi >= step)
            return step;
    }
    return 1;
}

int truncated(double value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int scaleDimension(int dimension)
{
    return dimension >= QWIDGETSIZE_MAX ? dimension : qRound(dimension * DpiScale::factor());
}

QString scaleLength(double number, bool inPoints)
{
    const qint64 scaled = truncated(DpiScale::scale(number));
    return QString::number(inPoints ? scaled * 4 / 3 : scaled) + "px";
}

bool scalesWithItsParent(const QWidget& child)
{
    const QString name = child.objectName();
    return !name.isEmpty() && !name.startsWith("qt_") && name != "CChatView";
}

} // namespace

double DpiScale::factor()
{
    if (!isFactorKept)
        refresh();
    return keptFactor;
}

bool DpiScale::isScaled()
{
    return keptFactor > 1;
}

void DpiScale::refresh()
{
    refresh(getScreenLogicalDpi());
}

void DpiScale::refresh(int logicalDpi)
{
    keptFactor = factorFor(logicalDpi);
    isFactorKept = true;
}

double DpiScale::scale(double value)
{
    return value * factor();
}

int DpiScale::scale(int value)
{
    return truncated(value * factor());
}

int DpiScale::unscale(int value)
{
    return truncated(value / factor());
}

QPoint DpiScale::scale(const QPoint& point)
{
    return {scale(point.x()), scale(point.y())};
}

QMargins DpiScale::scale(const QMargins& margins)
{
    return {scale(margins.left()), scale(margins.top()), scale(margins.right()), scale(margins.bottom())};
}

QSize DpiScale::scale(const QSize& size)
{
    return {scaleDimension(size.width()), scaleDimension(size.height())};
}

QRect DpiScale::scale(const QRect& rect)
{
    return {rect.topLeft(), scale(rect.size())};
}

QString DpiScale::scaleStyleSheet(const QString& styleSheet)
{
    if (factor() == 1 || !styleSheet.contains("px", Qt::CaseInsensitive))
        return styleSheet;

    // An address is matched only so that the search steps over it.
    static const QRegularExpression addressOrLength(R"((?i:url)\(\s*(?:"[^"]*"|'[^']*')?[^)]*\))"
                                                    R"(|(?<number>\d*\.\d+|\d+)p(?i:x|(?<points>t)))");
    return replaceMatches(styleSheet, addressOrLength, [](const QRegularExpressionMatch& match) {
        const QStringRef number = match.capturedRef("number");
        return number.isEmpty() ? match.captured() : scaleLength(number.toDouble(), match.capturedLength("points") > 0);
    });
}

void DpiScale::scaleWidget(QWidget* widget)
{
    if (!widget || factor() == 1)
        return;

    if (QLayout* layout = widget->layout()) {
        layout->setContentsMargins(scale(layout->contentsMargins()));
        layout->setSpacing(scale(layout->spacing()));
    }
    widget->setMinimumSize(scale(widget->minimumSize()));
    widget->setMaximumSize(scale(widget->maximumSize()));
    widget->setStyleSheet(scaleStyleSheet(widget->styleSheet()));

    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (scalesWithItsParent(*child))
            scaleWidget(child);
    }
}
