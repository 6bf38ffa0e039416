#include "records/SeqRange.h"

#include "records/TextList.h"

namespace {

/// Ranges come from the server, and spelling one out must not exhaust the memory.
constexpr quint64 kMostListedNumbers = 1'000'000;

} // namespace

SeqRange::SeqRange(const QString& text)
{
    const QStringList bounds = text.split('-');
    bool beginIsNumber = false;
    bool endIsNumber = false;
    const qint64 begin = bounds.first().trimmed().toLongLong(&beginIsNumber);
    const qint64 end = bounds.last().trimmed().toLongLong(&endIsNumber);
    if (bounds.size() <= 2 && beginIsNumber && endIsNumber)
        *this = {begin, end};
}

QString SeqRange::toString() const
{
    return m_begin == m_end ? QString::number(m_begin) : QString::number(m_begin) + '-' + QString::number(m_end);
}

QStringList SeqRange::toNumberList() const
{
    const quint64 lastOffset = static_cast<quint64>(m_end) - static_cast<quint64>(m_begin);
    if (m_begin > m_end || lastOffset >= kMostListedNumbers)
        return {};

    const int count = static_cast<int>(lastOffset) + 1;
    QStringList numbers;
    numbers.reserve(count);
    for (int offset = 0; offset < count; ++offset)
        numbers.append(QString::number(m_begin + offset));
    return numbers;
}

QList<SeqRange> SeqRange::parseList(const QString& text)
{
    QList<SeqRange> ranges;
    for (const QString& piece : splitList(text, ','))
        ranges.append(SeqRange(piece));
    return ranges;
}

QString SeqRange::formatList(const QList<SeqRange>& ranges)
{
    return joinList(ranges, ',', [](const SeqRange& range) { return range.toString(); });
}
