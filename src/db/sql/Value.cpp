#include "db/sql/Value.h"

#include "records/EmptyText.h"

#include <QVector>

namespace sql {

QVariant bound(const QString& text)
{
    return boundText(text);
}

QString boundText(const QString& text)
{
    if (text.isEmpty())
        return emptyText();

    // SQLite drops a leading byte order mark, and after a reversed one reverses the whole text. Give it one to drop.
    if (text[0] == QChar::ByteOrderMark || text[0] == QChar::ByteOrderSwapped)
        return QString(QChar(QChar::ByteOrderMark) + wellFormed(text));
    return wellFormed(text);
}

QVariant nullable(const QString& text)
{
    return text.isNull() ? QVariant(QVariant::String) : bound(text);
}

QVariantList repeated(const QString& text, int times)
{
    return QVector<QVariant>(times, bound(text)).toList();
}

QString wellFormed(const QString& text)
{
    if (text.isValidUtf16())
        return text;

    QString mended = text;
    for (int at = 0; at < text.size(); ++at) {
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        else if (text[at].isSurrogate())
            mended[at] = QChar::ReplacementCharacter;
    }
    return mended;
}

} // namespace sql
