#pragma once

#include <QString>

#include <json/value.h>

#include <optional>

/// The one place where JSON text is parsed and written. What the writers write, every JSON reader takes: a real that
/// JSON cannot carry (an infinity or NaN) is written as null, which reads as 0, and no comment is written.
namespace json {

/// Nothing when the text is not JSON; never throws. Comments are allowed and left out of the value. Nesting deeper than
/// 1000 does not parse, nor does plain text that merely starts like a value ("3 apples", "[1] see below"). Text after
/// an object is ignored.
std::optional<Json::Value> parse(const QString& text);

/// One line without blanks or a final line feed. Members come in the byte order of their keys, non-ASCII unescaped.
QString compact(const Json::Value& value);

/// Indented by three blanks and ended by a line feed. Members come in the byte order of their keys, non-ASCII
/// unescaped.
QString indented(const Json::Value& value);

/// A JSON string that holds the text.
Json::Value string(const QString& text);

/// Whether the value is neither an array nor an object, which is what asText can take.
bool isScalar(const Json::Value& value);

/// A string, number or boolean as text, and null as "". Throws Json::LogicError for an array or an object.
QString asText(const Json::Value& value);

} // namespace json
