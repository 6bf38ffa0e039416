#include "db/contacts/MessageFileTables.h"

#include "db/sql/Sql.h"

using sql::nullable;

namespace {

constexpr char kDisplayTable[] = "filedisplayinfo";
constexpr char kStatusTable[] = "filestatuslocalinfo";
constexpr const char* kStatusColumns[] = {"downloadstatus", "savetocloud", "transmit"};

bool isStatusIndex(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kStatusColumns));
}

sql::Result unknownIndex(int index)
{
    return sql::Result::failure(QString("no file status has the index %1").arg(index));
}

} // namespace

sql::Result MessageFileTables::saveDisplayStatus(const QString& messageId, const QString& status) const
{
    return sql::upsert(m_db, kDisplayTable, {{"msgid", messageId}}, {{"displaystatus", nullable(status)}});
}

sql::Result MessageFileTables::updateDisplayStatus(const QString& messageId, const QString& status) const
{
    return sql::update(m_db, kDisplayTable, {{"msgid", messageId}}, {{"displaystatus", nullable(status)}});
}

QString MessageFileTables::displayStatus(const QString& messageId) const
{
    return sql::text(m_db, "SELECT displaystatus FROM filedisplayinfo WHERE msgid = ?", messageId);
}

bool MessageFileTables::hasDisplayStatus(const QString& messageId) const
{
    return sql::exists(m_db, "SELECT 1 FROM filedisplayinfo WHERE msgid = ?", messageId);
}

sql::Result MessageFileTables::saveStatus(const QString& fileId, int index, int status) const
{
    if (!isStatusIndex(index))
        return unknownIndex(index);

    sql::Fields others;
    for (const char* column : kStatusColumns) {
        if (column != kStatusColumns[index])
            others.emplace_back(column, "0");
    }
    return sql::upsert(m_db, kStatusTable, {{"fileid", fileId}}, {{kStatusColumns[index], QString::number(status)}},
                       /*insertOnly*/ others);
}

sql::Result MessageFileTables::updateStatus(const QString& fileId, int index, int status) const
{
    if (!isStatusIndex(index))
        return unknownIndex(index);
    return sql::update(m_db, kStatusTable, {{"fileid", fileId}}, {{kStatusColumns[index], QString::number(status)}});
}

int MessageFileTables::status(const QString& fileId, int index) const
{
    if (!isStatusIndex(index))
        return 0;
    const QString column = kStatusColumns[index];
    return sql::text(m_db, "SELECT " + column + " FROM filestatuslocalinfo WHERE fileid = ?", fileId).toInt();
}

bool MessageFileTables::hasStatus(const QString& fileId) const
{
    return sql::exists(m_db, "SELECT 1 FROM filestatuslocalinfo WHERE fileid = ?", fileId);
}

sql::Result MessageFileTables::insertReceiveStatus(const QString& fileId, const QString& status) const
{
    return sql::insert(m_db, "filereceviestatus", {{"fileid", fileId}, {"status", nullable(status)}});
}

bool MessageFileTables::hasReceiveStatus(const QString& fileId, const QString& status) const
{
    return sql::exists(m_db, "SELECT 1 FROM filereceviestatus WHERE fileid = ? AND status = ?", fileId, status);
}

sql::Result MessageFileTables::insertVideo(const QString& messageId, const QString& videoUrl, const QString& pictureUrl,
                                           const QString& videoName, const QString& pictureName,
                                           const sql::Fields& more) const
{
    const sql::Fields fields{{"msgId", messageId},
                             {"videoUrl", nullable(videoUrl)},
                             {"picUrl", nullable(pictureUrl)},
                             {"videoName", nullable(videoName)},
                             {"videoPicName", nullable(pictureName)}};
    return sql::insert(m_db, "videoinfo", fields + more);
}

bool MessageFileTables::readVideoUrls(const QString& messageId, QString& videoUrl, QString& pictureUrl) const
{
    return readVideo(messageId, "videoUrl, picUrl", {&videoUrl, &pictureUrl});
}

bool MessageFileTables::readVideoNames(const QString& messageId, QString& videoName, QString& pictureName) const
{
    return readVideo(messageId, "videoName, videoPicName", {&videoName, &pictureName});
}

bool MessageFileTables::readVideoDuration(const QString& messageId, QString& duration) const
{
    return readVideo(messageId, "videoDuration", {&duration});
}

bool MessageFileTables::readVideo(const QString& messageId, const QString& columns,
                                  std::initializer_list<QString*> texts) const
{
    const auto fill = [&](const sql::Row& row) {
        int column = 0;
        for (QString* text : texts)
            *text = row.text(column++);
        return true;
    };
    return sql::first(m_db, fill, "SELECT " + columns + " FROM videoinfo WHERE msgId = ?", messageId).has_value();
}
