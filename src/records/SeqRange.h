#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// A closed range of message sequence numbers. Its text is "12-15", or "7" for a single number.
class SeqRange
{
public:
    SeqRange() = default;
    explicit SeqRange(qint64 number) : m_begin(number), m_end(number) {}
    SeqRange(qint64 begin, qint64 end) : m_begin(begin), m_end(end) {}
    /// A malformed text gives {0, 0}; so does a negative number, whose sign reads as the dash.
    explicit SeqRange(const QString& text);

    qint64 begin() const { return m_begin; }
    qint64 end() const { return m_end; }
    void setBegin(qint64 begin) { m_begin = begin; }
    void setEnd(qint64 end) { m_end = end; }

    bool operator==(const SeqRange& other) const { return m_begin == other.m_begin && m_end == other.m_end; }
    bool operator!=(const SeqRange& other) const { return !(*this == other); }

    /// True when the range ends at 0 or before it begins.
    bool isEmpty() const { return m_end == 0 || m_begin > m_end; }
    QString toString() const;
    /// Every number of the range, ascending. A range of more than a million numbers gives the empty list.
    QStringList toNumberList() const;

    /// One range for each piece between commas: an empty or malformed piece adds {0, 0}.
    static QList<SeqRange> parseList(const QString& text);
    /// The ranges joined with commas; never a null text.
    static QString formatList(const QList<SeqRange>& ranges);

private:
    qint64 m_begin = 0;
    qint64 m_end = 0;
};
