#pragma once

#include "db/sql/Result.h"
#include "db/sql/Writers.h"

#include <QSqlDatabase>

/// What is known about the files and videos of messages: four tables that basicInfo.db and agentDataNew.db both have,
/// on the given connection. Nothing is logged, and updating a row that does not exist succeeds.
class MessageFileTables
{
public:
    explicit MessageFileTables(const QSqlDatabase& db) : m_db(db) {}

    // ---- filedisplayinfo: how a file message is shown

    /// Updates the status, or inserts it.
    sql::Result saveDisplayStatus(const QString& messageId, const QString& status) const;
    sql::Result updateDisplayStatus(const QString& messageId, const QString& status) const;
    QString displayStatus(const QString& messageId) const;
    bool hasDisplayStatus(const QString& messageId) const;

    // ---- filestatuslocalinfo. The index is 0 for downloading, 1 for saving to the cloud and 2 for passing on. With
    // any other a write fails and the status reads as 0.

    /// Updates the status; a file's first one starts the other two at 0.
    sql::Result saveStatus(const QString& fileId, int index, int status) const;
    sql::Result updateStatus(const QString& fileId, int index, int status) const;
    int status(const QString& fileId, int index) const;
    bool hasStatus(const QString& fileId) const;

    // ---- filereceviestatus

    /// Fails for a file that has a status.
    sql::Result insertReceiveStatus(const QString& fileId, const QString& status) const;
    bool hasReceiveStatus(const QString& fileId, const QString& status) const;

    // ---- videoinfo. For a message without a row the readers answer false and leave their texts untouched.

    /// Fails for a message that has a row. `more` is for the columns that only one of the files has.
    sql::Result insertVideo(const QString& messageId, const QString& videoUrl, const QString& pictureUrl,
                            const QString& videoName, const QString& pictureName, const sql::Fields& more = {}) const;
    bool readVideoUrls(const QString& messageId, QString& videoUrl, QString& pictureUrl) const;
    bool readVideoNames(const QString& messageId, QString& videoName, QString& pictureName) const;
    /// Only basicInfo.db keeps the duration.
    bool readVideoDuration(const QString& messageId, QString& duration) const;

private:
    bool readVideo(const QString& messageId, const QString& columns, std::initializer_list<QString*> texts) const;

    QSqlDatabase m_db;
};
