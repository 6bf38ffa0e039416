#pragma once

#include "db/ManagedFile.h"
#include "records/DBMessageBrief.h"
#include "records/DBMessageSave.h"

#include <QDomElement>
#include <QList>

class QSqlQuery;

/// localDataNew.db: an account's messages, in a table for each chat beside the legacy table msgrecord. Nothing loads a
/// schema cache for it, so its probes ask the file.
class DBMsgRecord : public ManagedFile<DatabaseFile::messages>
{
public:
    /// Opens or creates the file, anew even when it is open, and makes a new message worker. DB::openDB calls it.
    static void initOpenMsgDataBase(const QString& accountFolder);
    /// Closes its connections, the pooled ones of every thread included: the next pooled use opens the file again.
    static void closeMsgDataBase() { file().close(); }

    /// The write getter: the calling thread's pooled connection.
    static QSqlDatabase getThreadDatabase();

    /// Creates or upgrades msgrecord.
    static void createMsgRecordTable();

    static bool isExistTable(const QString& table);
    /// Takes a name as it stands in a statement. A table that was found once is remembered until the file closes.
    static bool isTableExistCached(const QString& table);
    static void cacheExistingTable(const QString& table);

    /// The write probe: whether a row can be stored through the calling thread's connection.
    static bool checkMessageDB();

    /// Opens the caller's connection read-only. The answer is inverted: true when the open FAILED.
    static bool openReadOnly(QSqlDatabase& connection);
    /// Decrypts a file that is keyed with the account's id. Does nothing without the driver "SQLITECIPHER".
    static void removeDataBaseKey();
    /// Replaces one text by another inside a column, in every row.
    static bool replaceColumnText(const QSqlDatabase& db, const QString& table, const QString& column,
                                  const QString& from, const QString& to);

    /// The row that a query stands on, which was selected with a list of MessageColumns.h; see readMessage.
    static DBMessageSave readMessageRow(const QSqlQuery& query);

    // Briefs (MessageBrief.cpp). They know fewer message types than the tables do; see TypeMapping.
    static DBMessageBrief readMessageBrief(const DBMessageSave& message);
    /// bIsSecurity is not carried back. An empty ztime is made from time.
    static DBMessageSave messageSaveFromBrief(const DBMessageBrief& brief);
    /// An element without a parent for each field but isSecurity, named after its column. The characters that XML 1.0
    /// cannot carry, such as most controls, are left out of its text, so that any document that holds it is
    /// well-formed.
    static QList<QDomElement> messageToXml(const DBMessageBrief& brief);
};
