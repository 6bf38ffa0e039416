#pragma once

// The form of a new account's files, which other builds of the client open too. A test program that includes this
// defines STORED_FORMAT as the path of tests/db/account/StoredFormat.txt.

#include "support/Testing.h"

#include <QMap>
#include <QRegularExpression>

/// Each file's CREATE statements, tables and indexes, in the order of their names, by the file's name.
inline QMap<QString, QStringList> storedFormat()
{
    QMap<QString, QStringList> format;
    for (const QString& section : QString(readFile(STORED_FORMAT)).split("-- ", Qt::SkipEmptyParts)) {
        const QStringList lines = section.split('\n', Qt::SkipEmptyParts);
        format.insert(lines.first(), lines.mid(1));
    }
    return format;
}

/// The name of the table that a CREATE TABLE statement makes, or empty for another statement.
inline QString tableMadeBy(const QString& statement)
{
    static const QRegularExpression create(R"(^CREATE TABLE (\w+)\()");
    return create.match(statement).captured(1);
}

/// A file's statements as an older client made them: its tables without the columns that an opening adds to an older
/// file, each with a row.
inline QStringList olderForm(const QStringList& statements)
{
    static const QMap<QString, QStringList> lacking{
        {"loginInfo", {"DeviceNo"}},
        {"localfriendNew", {"isoutsidefriend", "namePY", "gloryLevel"}},
        {"mucrecord", {"subOwners", "largeRoomType", "roomRemarks", "roomRemarksPY"}},
        {"cs_channel", {"robotNickName", "robotICon"}},
        {"msgrecord", {"bIsSecurity"}},
        {"message_session", {"atList"}},
        {"duumsginfo", {"deleteSeqs"}},
        {"uncloseSession", {"workgroupId"}},
        {"agentMessage", {"picSubDir", "bIsSecurity"}},
    };
    QStringList older;
    for (QString statement : statements) {
        const QString table = tableMadeBy(statement);
        if (lacking.contains(table))
            statement.remove(QRegularExpression(", (" + lacking[table].join('|') + R"() \w+(\(\d+\))?)"));
        older << statement;
        if (!table.isEmpty())
            older << "INSERT INTO " + table + " DEFAULT VALUES";
    }
    return older;
}

/// A statement that adds so many rows to the table, whose key column holds "row1", "row2" and on.
inline QString numberedRows(const QString& table, const QString& key, int count)
{
    return QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                   "INSERT INTO %2 (%3) SELECT 'row' || i FROM n")
        .arg(count)
        .arg(table, key);
}
