#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

/// GBK, code page 936. Nothing here depends on the process's locale, so any thread may convert at any time.
namespace gbk {

/// For text streams; never null.
QTextCodec* codec();

/// The bytes of the text, up to the first character that GBK cannot encode.
QByteArray encode(const QString& text);

/// The text of the bytes, up to the first sequence that is not GBK.
QString decode(const QByteArray& bytes);

} // namespace gbk
