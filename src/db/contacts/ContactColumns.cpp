#include "db/contacts/ContactColumns.h"

#include "db/Keyed.h"
#include "db/sql/Sql.h"
#include "records/TextList.h"

struct ContactColumns::Column
{
    const char* name;
    void (*read)(FriendData& contact, const QVariant& stored);
    sql::Field (*write)(const char* name, const FriendData& contact);
};

namespace {

using Column = ContactColumns::Column;

/// A field of the contact or of its card.
template <typename Contact, typename Value, typename Owner>
auto& fieldOf(Contact& contact, Value Owner::*member)
{
    if constexpr (std::is_base_of_v<Owner, VcardInfo>)
        return contact.vcardInfo.*member;
    else
        return contact.*member;
}

template <auto member>
void readAsIs(FriendData& contact, const QVariant& stored)
{
    auto& field = fieldOf(contact, member);
    field = stored.value<std::decay_t<decltype(field)>>();
}

template <auto member>
sql::Field writeAsIs(const char* name, const FriendData& contact)
{
    const auto& field = fieldOf(contact, member);
    if constexpr (std::is_same_v<decltype(field), const QString&>)
        return {name, sql::NullOnInsert{field}};
    else
        return {name, field};
}

template <auto member>
constexpr Column plain(const char* name)
{
    return {name, readAsIs<member>, writeAsIs<member>};
}

void readPhoto(FriendData& contact, const QVariant& stored)
{
    contact.vcardInfo.setHeadImage(stored.toString());
}

sql::Field writeSignature(const char* name, const FriendData& contact)
{
    return {name, sql::NullOnInsert{contact.vcardInfo.cleanedSignature()}};
}

sql::Field writeAdminWord(const char* name, const FriendData& contact)
{
    return {name, contact.vcardInfo.isAdmin ? QStringLiteral("true") : QStringLiteral("false")};
}

constexpr Column kColumns[] = {
    plain<&FriendData::mysetname>("mysetname"),
    plain<&FriendData::extension2>("extension2"),
    plain<&FriendData::groupid>("groupid"),
    plain<&FriendData::extension1>("extension1"),
    plain<&FriendData::ismyfriend>("ismyfriend"),
    plain<&FriendData::isoutsidefriend>("isoutsidefriend"),
    plain<&VcardInfo::nickname>("nickname"),
    plain<&VcardInfo::namePY>("namePY"),
    plain<&VcardInfo::firstNameLatterPY>("firstNameLatterPY"),
    plain<&VcardInfo::accountuid>("accountuid"),
    plain<&VcardInfo::accountno>("accountno"),
    plain<&VcardInfo::sex>("sex"),
    plain<&VcardInfo::department>("department"),
    plain<&VcardInfo::fulldepartment>("fulldepartment"),
    plain<&VcardInfo::profession>("profession"),
    plain<&VcardInfo::systemmobile>("systemmobile"),
    plain<&VcardInfo::otherphone>("otherphone"),
    plain<&VcardInfo::extensionnum>("extensionnum"),
    plain<&VcardInfo::mail>("mail"),
    plain<&VcardInfo::leadername>("leadername"),
    plain<&VcardInfo::leaderuid>("leaderuid"),
    plain<&VcardInfo::worklocation>("worklocation"),
    plain<&VcardInfo::isemployee>("isemployee"),
    plain<&VcardInfo::companycode>("companycode"),
    plain<&VcardInfo::samllversion>("samllversion"),
    plain<&VcardInfo::fullversion>("fullversion"),
    plain<&VcardInfo::authType>("authType"),
    plain<&VcardInfo::shopName>("shopName"),
    plain<&VcardInfo::lableObjectID>("lableObjectID"),
    plain<&VcardInfo::gloryLevel>("gloryLevel"),
    plain<&VcardInfo::userMedalId>("userMedalId"),
    {"photoname", readPhoto, writeAsIs<&VcardInfo::photoname>},
    {"signature", readAsIs<&VcardInfo::signature>, writeSignature},
    {"isadmin", readAsIs<&VcardInfo::isAdmin>, writeAdminWord},
};

QStringList allNames()
{
    QStringList names;
    for (const Column& column : kColumns)
        names.append(column.name);
    return names;
}

} // namespace

const ContactColumns& ContactColumns::all()
{
    static const auto& columns = *new ContactColumns(allNames());
    return columns;
}

ContactColumns::ContactColumns(const QStringList& names)
{
    for (const Column& column : kColumns) {
        if (names.contains(column.name))
            m_columns.push_back(&column);
    }
    Q_ASSERT(count() == names.size());
}

QString ContactColumns::selectList(const QString& table) const
{
    return joinList(m_columns, ',', [&](const Column* column) { return table + '.' + column->name; });
}

FriendData ContactColumns::read(const sql::Row& row) const
{
    FriendData contact(row.text(0));
    int position = 1;
    for (const Column* column : m_columns)
        column->read(contact, row.value(position++));
    return contact;
}

sql::Fields ContactColumns::fields(const FriendData& contact) const
{
    sql::Fields fields;
    fields.reserve(m_columns.size());
    for (const Column* column : m_columns)
        fields.push_back(column->write(column->name, contact));
    return fields;
}

QMap<QString, FriendData> briefContacts(const QSqlDatabase& db, const QString& table, const QString& rest,
                                        const QVariantList& arguments)
{
    static const auto& brief =
        *new ContactColumns({"nickname", "accountuid", "accountno", "photoname", "isemployee", "companycode",
                             "mysetname", "extension2", "namePY", "firstNameLatterPY"});
    const auto read = [](const sql::Row& row) { return brief.read(row); };
    const QString select =
        "SELECT a.jid, " + brief.selectList("b") + " FROM " + table + " a LEFT JOIN localfriendNew b ON a.jid = b.jid ";
    return keyedBy(&FriendData::jid, sql::rows(db, read, select + rest, arguments));
}
