#pragma once

#include "db/sql/Writers.h"
#include "records/FriendData.h"

#include <QMap>
#include <QStringList>

#include <vector>

/// A choice among the columns that hold a contact's fields. The roster has them all; the black list has some, under
/// the same names and in the same form. The contact's id is not among them, since each table names it differently.
class ContactColumns
{
public:
    static const ContactColumns& all();
    explicit ContactColumns(const QStringList& names);

    int count() const { return static_cast<int>(m_columns.size()); }
    /// The names for a SELECT, each as a column of the table.
    QString selectList(const QString& table) const;
    /// The contact in a row that begins with its id and then these columns. Its other fields keep their defaults.
    FriendData read(const sql::Row& row) const;
    /// What is stored for the contact.
    sql::Fields fields(const FriendData& contact) const;

    struct Column;

private:
    std::vector<const Column*> m_columns;
};

/// The contacts that a table's jid column names, by id, with the names, numbers and picture that the roster has for
/// them. In the rest of the statement the table is "a" and the roster "b".
QMap<QString, FriendData> briefContacts(const QSqlDatabase& db, const QString& table, const QString& rest = {},
                                        const QVariantList& arguments = {});
