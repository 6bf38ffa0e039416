#include "db/message/TypeMapping.h"

QString TypedField::get(const DBMessageSave& message) const
{
    if (m_text)
        return message.*m_text;
    return m_number ? QString::number(message.*m_number) : emptyText();
}

void TypedField::set(DBMessageSave& message, const QString& text) const
{
    if (m_text)
        message.*m_text = text;
    else if (m_number)
        message.*m_number = text.toInt();
}

namespace {

using M = DBMessageSave;

constexpr TypedField kNone;

// Each table of extensions widens the one before it.

ByType<ExtensionFields> agentExtensions()
{
    return ByType<ExtensionFields>().with({
        {{0}, {&M::type0Extension1, &M::type0Number, &M::type0Extension3}},
        {{1, 14, 17}, {&M::type1Extension1, &M::type1Extension2, &M::type1Extension3}},
        {{2}, {&M::type2Extension1, &M::type2Extension2, kNone}},
        {{3}, {&M::type3Extension1, &M::type3Extension2, &M::type1Extension3}},
        {{4}, {&M::type3Extension1, &M::type4Extension2, &M::type1Extension3}},
        {{5, 40}, {&M::type5Extension1, &M::type5Extension2, &M::type5Extension3}},
        {{8, 9, 10, 11, 30, 31, 32, 33, 34, 35, 36, 37}, {kNone, &M::type3Extension2, kNone}},
        {{13, 21}, {&M::type13Extension1, &M::type13Extension2, &M::type1Extension3}},
        {{20}, {&M::type20Extension1, kNone, kNone}},
        {{38, 39}, {&M::type0Extension1, kNone, &M::type0Extension3}},
        {{43}, {&M::type43Number, kNone, kNone}},
        {{44, 45}, {&M::type44Extension1, &M::type44Extension2, kNone}},
        {{47}, {&M::type47Extension1, kNone, kNone}},
    });
}

ByType<ExtensionFields> briefExtensions()
{
    return agentExtensions().with({{{63}, {&M::type1Extension1, &M::type1Extension2, &M::type1Extension3}}});
}

ByType<ExtensionFields> chatExtensions()
{
    return briefExtensions().with({
        {{38, 39}, {&M::type0Extension1, &M::type38Number, &M::type0Extension3}},
        {{49}, {&M::type0Extension1, kNone, kNone}},
        {{52, 57, 59, 60, 61, 64, 73, 74, 75}, {&M::type43Number, kNone, kNone}},
        {{72}, {&M::type1Extension3, kNone, kNone}},
    });
}

ByType<TypedField> writtenRotation()
{
    return ByType<TypedField>(&M::videoRotate).with({{{1, 14, 17}, &M::type1VideoRotate}});
}

ByType<TypedField> readRotation()
{
    return ByType<TypedField>().with({{{1, 13, 14, 17, 21, 63}, &M::type1VideoRotate}, {{4}, &M::videoRotate}});
}

ByType<TypedField> usualAtlist()
{
    return ByType<TypedField>(&M::atlist).with({{{4}, &M::type4AtList}});
}

/// Type 51 keeps its list in extension3.
ByType<TypedField> chatAtlist()
{
    return usualAtlist().with({{{51}, kNone}});
}

} // namespace

// None of the five is ever destroyed: the workers' threads outlive the static objects.

const TypeMapping& TypeMapping::chatWriter()
{
    static const auto* const mapping = new TypeMapping{
        chatExtensions().with({
            {{51}, {&M::type51Number, &M::type1VideoRotate, &M::atlist}},
            {{54}, {kNone, &M::type47Extension1, kNone}},
            {{58}, {&M::type51Number, &M::type47Extension1, &M::type1VideoRotate}},
            {{62}, {&M::type62Extension1, &M::type1VideoRotate, kNone}},
            {{66}, {&M::type1Extension1, &M::type1Extension2, &M::type1VideoRotate}},
            {{67, 68, 69, 70}, {&M::type43Number, kNone, kNone}},
        }),
        writtenRotation().with({{{72}, &M::type1VideoRotate}}),
        chatAtlist(),
    };
    return *mapping;
}

const TypeMapping& TypeMapping::chatReader()
{
    static const auto* const mapping = new TypeMapping{
        chatExtensions().with({
            {{41}, {&M::type0Extension1, kNone, kNone}},
            {{51}, {&M::type51Number, &M::type47Extension1, &M::atlist}},
            {{54, 58}, {&M::type51Number, &M::type47Extension1, kNone}},
        }),
        readRotation().with({{{3}, &M::type1VideoRotate}}),
        chatAtlist(),
    };
    return *mapping;
}

const TypeMapping& TypeMapping::agentWriter()
{
    static const auto* const mapping = new TypeMapping{agentExtensions(), writtenRotation(), usualAtlist()};
    return *mapping;
}

const TypeMapping& TypeMapping::briefWriter()
{
    static const auto* const mapping = new TypeMapping{briefExtensions(), writtenRotation(), usualAtlist()};
    return *mapping;
}

const TypeMapping& TypeMapping::briefReader()
{
    static const auto* const mapping = new TypeMapping{
        briefExtensions().with({{{20}, {kNone, kNone, kNone}}}),
        readRotation(),
        ByType<TypedField>(&M::atlist),
    };
    return *mapping;
}
