/*
 * Moves data between JSON objects and a record's variables, guided by a list of keys, pointers and
 * rules. Conversion holds what differs between types of variable, and std::visit picks the one for
 * the pointer in a field. Both ways of reading end in assign, which decides whether the variable
 * is kept; the lenient one first replaces an inconvertible value with null. Writing passes through
 * isWritten and then the same Conversion. The pointers are followed unchecked, so they must not be
 * null.
 */
#include "json/Fields.h"

#include "json/Document.h"
#include "json/Lenient.h"

namespace json {
namespace {

/// How a type of variable meets JSON: which values have its very type, which can be converted to it, and how.
template <typename Variable>
struct Conversion;

template <>
struct Conversion<QString>
{
    static bool matches(const Json::Value& value) { return value.isString(); }
    static bool accepts(const Json::Value& value, Rule) { return isScalar(value); }
    static QString from(const Json::Value& value, Rule rule)
    {
        return rule == Escaped ? asText(value).toHtmlEscaped() : asText(value);
    }
    static Json::Value to(const QString& text, Rule) { return string(text); }
};

template <>
struct Conversion<qint64>
{
    static bool matches(const Json::Value& value) { return value.isInt64(); }
    static bool accepts(const Json::Value& value, Rule) { return fitsInt64(value) || value.isBool(); }
    static qint64 from(const Json::Value& value, Rule) { return value.asInt64(); }
    static Json::Value to(qint64 number, Rule) { return Json::Int64{number}; }
};

template <>
struct Conversion<int>
{
    static bool matches(const Json::Value& value) { return value.isInt(); }
    static bool accepts(const Json::Value& value, Rule rule)
    {
        // Tested against the 64-bit range, since the int test would turn 4294967297 into null
        // instead of letting it be cut down to 1.
        if (rule == Low32Bits)
            return Conversion<qint64>::accepts(value, rule);
        return rule == Digits ? isScalar(value) : value.isConvertibleTo(Json::intValue);
    }
    static int from(const Json::Value& value, Rule rule)
    {
        if (rule == Low32Bits)
            return static_cast<int>(value.asInt64());
        return rule == Digits ? asText(value).toInt() : value.asInt();
    }
    static Json::Value to(int number, Rule) { return number; }
};

// assign narrows the int that the base returns, so 65537 arrives as 1, even under KeptIfOtherType,
// which tests only for an int.
template <>
struct Conversion<qint16> : Conversion<int>
{
};

template <>
struct Conversion<bool>
{
    static bool matches(const Json::Value& value) { return value.isBool(); }
    static bool accepts(const Json::Value& value, Rule rule)
    {
        return value.isConvertibleTo(rule == OneOrZero ? Json::intValue : Json::booleanValue);
    }
    static bool from(const Json::Value& value, Rule rule)
    {
        // A 2 is false under OneOrZero but true under the other rules, for which asBool tests
        // against 0.
        return rule == OneOrZero ? value.asInt() == 1 : value.asBool();
    }
    // Without the explicit Json::Value both branches would meet as int, and a plain flag would be
    // written as 1 instead of true.
    static Json::Value to(bool flag, Rule rule) { return rule == OneOrZero ? Json::Value(int{flag}) : flag; }
};

template <>
struct Conversion<double>
{
    static bool matches(const Json::Value& value) { return value.isNumeric(); }
    static bool accepts(const Json::Value& value, Rule) { return value.isConvertibleTo(Json::realValue); }
    static double from(const Json::Value& value, Rule) { return value.asDouble(); }
    static Json::Value to(double number, Rule) { return number; }
};

template <typename Variable>
void assign(Variable* variable, const Json::Value& value, Rule rule)
{
    // Under readLeniently the null test also catches inconvertible values: for an int, "abc"
    // leaves a KeptIfNull variable alone but sets a Plain one to 0.
    const bool kept = rule == WriteOnly || (rule == KeptIfNull && value.isNull()) ||
                      (rule == KeptIfOtherType && !Conversion<Variable>::matches(value));
    if (!kept)
        *variable = static_cast<Variable>(Conversion<Variable>::from(value, rule));
}

template <typename Variable>
void assignLeniently(Variable* variable, const Json::Value& value, Rule rule)
{
    assign(variable, Conversion<Variable>::accepts(value, rule) ? value : Json::Value::nullSingleton(), rule);
}

template <typename Variable>
Json::Value valueOf(const Variable* variable, Rule rule)
{
    return Conversion<Variable>::to(*variable, rule);
}

bool isWritten(const Field& field)
{
    // std::get throws unless the variable is a QString, so OmittedIfEmpty is for text fields only.
    if (field.rule == OmittedIfEmpty)
        return !std::get<QString*>(field.variable)->isEmpty();
    return field.rule != ReadOnly;
}

} // namespace

void read(const Json::Value& object, const Fields& fields)
{
    // A throw midway leaves the fields before it assigned and the rest untouched.
    for (const Field& field : fields)
        std::visit([&](auto* variable) { assign(variable, object[field.key], field.rule); }, field.variable);
}

bool parseAndRead(const QString& text, const Fields& fields)
{
    const std::optional<Json::Value> root = parse(text);
    // Valid JSON can still throw here, as when the root is an array.
    if (root)
        read(*root, fields);
    return root.has_value();
}

void readLeniently(const Json::Value& object, const Fields& fields)
{
    for (const Field& field : fields) {
        const Json::Value& value = member(object, field.key);
        std::visit([&](auto* variable) { assignLeniently(variable, value, field.rule); }, field.variable);
    }
}

Json::Value object(const Fields& fields)
{
    // Starts as an object so that a list without written fields gives {} rather than null.
    Json::Value object(Json::objectValue);
    for (const Field& field : fields) {
        if (isWritten(field))
            object[field.key] =
                std::visit([&](auto* variable) { return valueOf(variable, field.rule); }, field.variable);
    }
    return object;
}

// The references point into the array, which must outlive them.
Elements elements(const Json::Value& array)
{
    Elements elements;
    elements.reserve(array.size());
    for (Json::ArrayIndex index = 0; index < array.size(); ++index)
        elements.emplace_back(array[index]);
    return elements;
}

Elements elementsOrNone(const Json::Value& array)
{
    return array.isArray() ? elements(array) : Elements();
}

} // namespace json
