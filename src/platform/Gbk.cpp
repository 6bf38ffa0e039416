#include "platform/Gbk.h"

#include <QTextCodec>

#include <algorithm>

// A codec substitutes for what it cannot convert and does not tell where. The way back does: it parts from the input
// at the first substitute.

namespace {

template <typename Sequence>
int commonLength(const Sequence& a, const Sequence& b)
{
    return int(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

} // namespace

QTextCodec* gbk::codec()
{
    return QTextCodec::codecForName("GBK");
}

QByteArray gbk::encode(const QString& text)
{
    const QTextCodec* const gbk = codec();
    const QByteArray bytes = gbk->fromUnicode(text);
    const int intact = commonLength(text, gbk->toUnicode(bytes));
    return intact == text.size() ? bytes : gbk->fromUnicode(text.left(intact));
}

QString gbk::decode(const QByteArray& bytes)
{
    const QTextCodec* const gbk = codec();
    const QString text = gbk->toUnicode(bytes);
    const int intact = commonLength(bytes, gbk->fromUnicode(text));
    return intact == bytes.size() ? text : gbk->toUnicode(bytes.left(intact));
}
