#pragma once

// Five columns of the message row carry different fields of DBMessageSave for different message types.

#include "records/DBMessageSave.h"

#include <QHash>

#include <initializer_list>

/// A text or number field of DBMessageSave, or none.
class TypedField
{
public:
    constexpr TypedField() = default;
    constexpr TypedField(QString DBMessageSave::*text) : m_text(text) {}
    constexpr TypedField(int DBMessageSave::*number) : m_number(number) {}

    explicit operator bool() const { return m_text || m_number; }

    /// A number as decimal text; no field as the empty text.
    QString get(const DBMessageSave& message) const;
    /// A text that is no number sets a number to 0.
    void set(DBMessageSave& message, const QString& text) const;

private:
    QString DBMessageSave::*m_text = nullptr;
    int DBMessageSave::*m_number = nullptr;
};

/// A value for each message type.
template <typename Value>
class ByType
{
public:
    struct Rule
    {
        std::initializer_list<int> types;
        Value value;
    };

    explicit ByType(const Value& forAll = {}) : m_others(forAll) {}

    /// A copy in which the rules hold for the types that they name.
    ByType with(std::initializer_list<Rule> rules) const
    {
        ByType copy = *this;
        for (const Rule& rule : rules) {
            for (const int type : rule.types)
                copy.m_values.insert(type, rule.value);
        }
        return copy;
    }

    Value operator[](int type) const { return m_values.value(type, m_others); }

private:
    QHash<int, Value> m_values;
    Value m_others;
};

struct ExtensionFields
{
    TypedField extension1;
    TypedField extension2;
    TypedField extension3;
};

/// Which field each of the five columns carries. Writers and readers are no mirrors of each other, and stored files
/// rely on that: some fields are saved and never read back, and some come back in another field.
struct TypeMapping
{
    static const TypeMapping& chatWriter();
    /// Reads the agent's tables too.
    static const TypeMapping& chatReader();
    static const TypeMapping& agentWriter();
    static const TypeMapping& briefWriter();
    static const TypeMapping& briefReader();

    ByType<ExtensionFields> extensions;
    ByType<TypedField> videoRotate;
    ByType<TypedField> atlist;
};
