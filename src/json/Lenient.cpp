/*
 * Reads single members from JSON of uncertain shape. Several getters go through memberIf, which
 * puts null in place of a value that fails the test, so that the conversion after it cannot throw.
 * A returned reference leads into the object passed in or to a shared null, so that object must
 * outlive it.
 */
#include "json/Lenient.h"

#include "json/Document.h"

namespace json {
namespace {

/// The member when it passes the test, otherwise null, which converts to anything.
template <typename Test>
const Json::Value& memberIf(const Json::Value& object, const char* key, Test test)
{
    const Json::Value& value = member(object, key);
    return test(value) ? value : Json::Value::nullSingleton();
}

bool isNumberOrBool(const Json::Value& value)
{
    return value.isNumeric() || value.isBool();
}

} // namespace

const Json::Value& member(const Json::Value& object, const char* key)
{
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

const Json::Value& array(const Json::Value& object, const char* key)
{
    return memberIf(object, key, [](const Json::Value& value) { return value.isArray(); });
}

QString text(const Json::Value& object, const char* key)
{
    return asText(memberIf(object, key, isScalar));
}

std::optional<QString> integerOrStringAsText(const Json::Value& object, const char* key)
{
    const Json::Value& value = member(object, key);
    // A whole real such as 3.0 counts as an int and gives "3"; 3000000000 is out of range and
    // gives nothing.
    if (value.isInt())
        return QString::number(value.asInt());
    if (value.isString())
        return asText(value);
    return std::nullopt;
}

QString embeddedDocument(const Json::Value& object, const char* key)
{
    const Json::Value& value = member(object, key);
    if (value.isObject())
        return indented(value);
    return value.isString() ? asText(value) : QString();
}

bool flag(const Json::Value& object, const char* key)
{
    return memberIf(object, key, isNumberOrBool).asBool();
}

int integer(const Json::Value& object, const char* key)
{
    return memberIf(object, key, [](const Json::Value& value) { return value.isConvertibleTo(Json::intValue); })
        .asInt();
}

qint64 integer64(const Json::Value& object, const char* key)
{
    return memberIf(object, key, [](const Json::Value& value) { return fitsInt64(value) || value.isBool(); }).asInt64();
}

bool fitsInt64(const Json::Value& value)
{
    // 2^63 is one more than the largest qint64, so the upper bound is excluded, while -2^63 is
    // itself a qint64 and is included.
    constexpr double kLimit = 0x1p63;
    // isInt64 would refuse a real with a fraction, such as 2.5, which asInt64 truncates to 2.
    if (value.type() == Json::realValue)
        return value.asDouble() >= -kLimit && value.asDouble() < kLimit;
    return value.isInt64();
}

} // namespace json
