#pragma once

#include <QString>

#include <json/value.h>

#include <functional>
#include <variant>
#include <vector>

/// Reading and writing a record by the list of its keys.
namespace json {

/// How a field departs from being always read and always written, as the type that it has.
enum Rule {
    Plain,
    ReadOnly,
    WriteOnly,
    KeptIfNull,      ///< Keeps its value when the key is absent or null.
    KeptIfOtherType, ///< Keeps its value unless the JSON value has the field's very type.
    OmittedIfEmpty,  ///< A text that is not written while it is empty.
    Escaped,         ///< A text that is HTML-escaped when it is read, and written as it is held.
    Low32Bits,       ///< An int that is read as a 64-bit number and cut down.
    Digits,          ///< An int that is read as text, so that 7 and "7" are alike; any other text gives 0.
    OneOrZero,       ///< A flag that travels as a number, of which only 1 is true.
};

/// A key, and the variable that goes with it. A qint16 is read as an int and cut down.
struct Field
{
    const char* key;
    std::variant<QString*, bool*, qint16*, int*, qint64*, double*> variable;
    Rule rule = Plain;
};

using Fields = std::vector<Field>;

/// Assigns the fields in order; an absent key reads as "", 0 or false. Throws Json::LogicError at the first value that
/// cannot be converted, and at once when the object is neither an object nor null.
void read(const Json::Value& object, const Fields& fields);

/// Parses and reads. Answers false, and assigns nothing, when the text is not JSON.
bool parseAndRead(const QString& text, const Fields& fields);

/// Like read, but never throws: what cannot be converted reads as absent.
void readLeniently(const Json::Value& object, const Fields& fields);

/// An object with a member for each field that is written.
Json::Value object(const Fields& fields);

/// The same for a record. It is copied, so that one function can list the fields for reading and for writing.
template <typename Record>
Json::Value object(Record record, Fields (*fieldsOf)(Record&))
{
    return object(fieldsOf(record));
}

using Elements = std::vector<std::reference_wrapper<const Json::Value>>;

/// The elements of an array; none for a scalar or null. Throws Json::LogicError for an object that has members.
Elements elements(const Json::Value& array);

/// The same, but none for whatever is no array.
Elements elementsOrNone(const Json::Value& array);

/// An array with what toValue makes of each item; null when there are no items.
template <typename Items, typename ToValue>
Json::Value arrayOf(const Items& items, ToValue toValue)
{
    Json::Value array;
    for (const auto& item : items)
        array.append(toValue(item));
    return array;
}

} // namespace json
