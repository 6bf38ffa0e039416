#include "json/Document.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cmath>

namespace json {
namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

/// StyledWriter cannot be told to leave non-ASCII alone, so its \uXXXX are turned back. The halves of a surrogate pair
/// join by themselves, since a QString is UTF-16 too.
QString unescapeNonAscii(const QString& escaped)
{
    constexpr int kEscapeLength = 6;

    QString text;
    text.reserve(escaped.size());
    for (int at = 0; at < escaped.size();) {
        const bool isEscape = escaped[at] == '\\';
        const bool isUnit = isEscape && escaped.midRef(at + 1).startsWith('u');
        const ushort unit = isUnit ? escaped.midRef(at + 2, 4).toUShort(nullptr, 16) : 0;
        if (unit >= 0x80) {
            text += QChar(unit);
            at += kEscapeLength;
        } else {
            const int length = isEscape ? 2 : 1; // Taken as a pair, "\\" cannot start another escape.
            text += escaped.midRef(at, length);
            at += length;
        }
    }
    return text;
}

bool isNonFinite(const Json::Value& value)
{
    return value.type() == Json::realValue && !std::isfinite(value.asDouble());
}

bool hasComment(const Json::Value& value)
{
    return value.hasComment(Json::commentBefore) || value.hasComment(Json::commentAfterOnSameLine) ||
           value.hasComment(Json::commentAfter);
}

/// Whether the value can be written as it is: with finite reals only and without comments.
bool isPlain(const Json::Value& value)
{
    if (isNonFinite(value) || hasComment(value))
        return false;
    for (const Json::Value& child : value) // A scalar has no children.
        if (!isPlain(child))
            return false;
    return true;
}

/// A copy that every JSON reader takes back as the same value. A real that JSON cannot carry (an infinity or NaN)
/// becomes null, which reads as 0: the writers would put 1e+9999, which no reader takes, and the whole document would
/// be lost with it. Comments are left out, since a host's value may hold some, and the indented writer puts no line
/// break after one that ends in a blank: the next line would become part of the comment.
Json::Value plain(const Json::Value& value)
{
    if (isNonFinite(value))
        return Json::nullValue;
    if (value.isArray()) {
        Json::Value array(Json::arrayValue);
        for (const Json::Value& element : value)
            array.append(plain(element));
        return array;
    }
    if (value.isObject()) {
        Json::Value object(Json::objectValue);
        for (auto member = value.begin(); member != value.end(); ++member)
            object[member.name()] = plain(*member);
        return object;
    }
    Json::Value scalar;
    scalar.copyPayload(value);
    return scalar;
}

/// The writer's result for the value, made plain first where it needs to be.
template <typename Write>
std::string written(const Json::Value& value, Write write)
{
    return isPlain(value) ? write(value) : write(plain(value));
}

/// The reader stops after the first value, whatever follows. An object is a body even then, but any other value with
/// words after it is only the start of a sentence.
bool isWholeDocument(const Json::Value& root, const QByteArray& utf8)
{
    if (root.isObject())
        return true;
    const QByteArray rest = utf8.mid(static_cast<int>(root.getOffsetLimit())).trimmed();
    const bool isComment = rest.startsWith("//") || rest.startsWith("/*");
    return rest.isEmpty() || (root.isArray() && isComment);
}

} // namespace

std::optional<Json::Value> parse(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    Json::Value root;
    try {
        // Comments are accepted and dropped: what was read is written again without them.
        constexpr bool kCollectComments = false;
        if (!Json::Reader().parse(utf8.constBegin(), utf8.constEnd(), root, kCollectComments))
            return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt; // Nested too deeply.
    }

    if (!isWholeDocument(root, utf8))
        return std::nullopt;
    return root;
}

QString compact(const Json::Value& value)
{
    static const auto& writers = *new Json::StreamWriterBuilder([] {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        builder["commentStyle"] = "None";
        builder["emitUTF8"] = true;
        return builder;
    }());
    return QString::fromStdString(
        written(value, [](const Json::Value& ready) { return Json::writeString(writers, ready); }));
}

QString indented(const Json::Value& value)
{
    const std::string text = written(value, [](const Json::Value& ready) { return Json::StyledWriter().write(ready); });
    return unescapeNonAscii(QString::fromStdString(text));
}

Json::Value string(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return {utf8.constBegin(), utf8.constEnd()};
}

bool isScalar(const Json::Value& value)
{
    return !value.isArray() && !value.isObject();
}

QString asText(const Json::Value& value)
{
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!value.getString(&begin, &end))
        return QString::fromStdString(value.asString()); // A number or a boolean, in ASCII.

    // QString::fromUtf8 takes a leading byte-order mark for a header and drops it; in a string it is text.
    const int size = static_cast<int>(end - begin);
    QString text = QString::fromUtf8(begin, size);
    if (QByteArray::fromRawData(begin, size).startsWith(kByteOrderMark))
        text.prepend(QChar(QChar::ByteOrderMark));
    return text;
}

} // namespace json
