#include "common/DpiScale.h"

#include "platform/Screen.h"

#include <QLayout>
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

/// To the nearest, as qRound does, within the range of an int.
int rounded(double value)
{
    using Limits = std::numeric_limits<int>;
    // qRound works a negative value out through the integer below it, which must be an int too.
    return value <= Limits::min() ? Limits::min() : qRound(std::min<double>(value, Limits::max()));
}

int scaleDimension(int dimension)
{
    return dimension >= QWIDGETSIZE_MAX ? dimension : rounded(dimension * DpiScale::factor());
}

QString scaleLength(double number, bool inPoints)
{
    const qint64 scaled = truncated(DpiScale::scale(number));
    return QString::number(inPoints ? scaled * 4 / 3 : scaled) + "px";
}

/// What begins at a place in a style sheet. A length is a number, with a fraction or not, and "p" with an "x" or a
/// "t" of either case; its end is 0 where there is none, and then the search goes on at `next`.
struct Stretch
{
    int end = 0;
    int numberEnd = 0;
    bool inPoints = false;
    int next = 0;
};

/// Finds lengths and addresses in one pass. An address is url(, in any case, up to the first ")" after it, or after its
/// quoted part where that is followed by one; its lengths are not lengths. An address without a ")" is none.
class StyleSheetScanner
{
public:
    explicit StyleSheetScanner(QStringView text) : m_text(text), m_lastBracket(int(text.lastIndexOf(u')'))) {}

    Stretch lengthAt(int i) const
    {
        const int digitsEnd = this->digitsEnd(i);
        // A fraction is tried first. Every place within a run of digits has the same ending as its start.
        const int fractionEnd = at(digitsEnd) == '.' ? this->digitsEnd(digitsEnd + 1) : 0;
        if (fractionEnd > digitsEnd + 1 && unitAt(fractionEnd))
            return {fractionEnd + 2, fractionEnd, isPoints(fractionEnd + 1)};
        if (digitsEnd > i && unitAt(digitsEnd))
            return {digitsEnd + 2, digitsEnd, isPoints(digitsEnd + 1)};
        return {0, 0, false, std::max(digitsEnd, i + 1)};
    }

    /// The end of the address that begins at `i`, or 0.
    int addressEnd(int i) const
    {
        if (!m_text.mid(i, 4).startsWith(QLatin1String("url("), Qt::CaseInsensitive))
            return 0;
        int start = i + 4;
        while (start < m_text.size() && isBlank(at(start)))
            ++start;
        if (start > m_lastBracket)
            return 0;

        // Its quoted part may hold a ")". A closing quote is looked for only where a ")" could still follow.
        const QChar quote = at(start);
        if (quote == '"' || quote == '\'') {
            const int close = int(m_text.mid(start + 1, m_lastBracket - start - 1).indexOf(quote));
            if (close >= 0)
                return int(m_text.indexOf(u')', start + 1 + close + 1)) + 1;
        }
        return int(m_text.indexOf(u')', start)) + 1;
    }

private:
    QChar at(int i) const { return i < m_text.size() ? m_text[i] : QChar(); }
    static bool isDigit(QChar c) { return c >= '0' && c <= '9'; }
    static bool isBlank(QChar c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    bool isPoints(int i) const { return at(i) == 't' || at(i) == 'T'; }

    int digitsEnd(int i) const
    {
        while (isDigit(at(i)))
            ++i;
        return i;
    }

    /// The first letter is lower-case only.
    bool unitAt(int i) const
    {
        const QChar second = at(i + 1).toLower();
        return at(i) == 'p' && (second == 'x' || second == 't');
    }

    QStringView m_text;
    int m_lastBracket;
};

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

    const StyleSheetScanner scanner(styleSheet);
    QString scaled;
    scaled.reserve(styleSheet.size());
    int copied = 0;
    for (int i = 0; i < styleSheet.size();) {
        const Stretch length = scanner.lengthAt(i);
        if (length.end > 0) {
            scaled += styleSheet.midRef(copied, i - copied);
            scaled += scaleLength(styleSheet.midRef(i, length.numberEnd - i).toDouble(), length.inPoints);
            i = copied = length.end;
        } else {
            i = std::max(length.next, scanner.addressEnd(i));
        }
    }
    return scaled + styleSheet.midRef(copied);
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
