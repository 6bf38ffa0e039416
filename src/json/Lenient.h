#pragma once

#include <QString>

#include <json/value.h>

#include <optional>

/// Getters that never throw. A key is absent when the value that should hold it is no object, and also when its own
/// value cannot be converted. An absent key reads as "", 0 or false.
namespace json {

/// The member's value, or null.
const Json::Value& member(const Json::Value& object, const char* key);

/// The member when it is an array, otherwise null, whose size is 0.
const Json::Value& array(const Json::Value& object, const char* key);

/// A string as it is; a number or a boolean in its JSON form.
QString text(const Json::Value& object, const char* key);

/// A string as it is, an int in decimal, and nothing for any other value.
std::optional<QString> integerOrStringAsText(const Json::Value& object, const char* key);

/// A document that travels inside another one: a string as it is, an object written out indented.
QString embeddedDocument(const Json::Value& object, const char* key);

/// A boolean as it is; a number is true unless it is 0.
bool flag(const Json::Value& object, const char* key);

/// A number within range, a real being truncated; a boolean as 1 or 0.
int integer(const Json::Value& object, const char* key);
qint64 integer64(const Json::Value& object, const char* key);

/// Whether the value is a number that asInt64 can take.
bool fitsInt64(const Json::Value& value);

} // namespace json
