#include "db/contacts/DBLocalFileInfo.h"

#include "db/DB.h"
#include "db/contacts/MessageFileTables.h"
#include "db/sql/Sql.h"

using sql::nullable;

namespace {

/// A table with one local path for each file id.
struct PathTable
{
    const char* table;
    const char* idColumn;
    const char* pathColumn;

    bool insert(const QString& id, const QString& path) const
    {
        return sql::insert(DB::getThreadDatabase(), table, {{idColumn, id}, {pathColumn, nullable(path)}});
    }

    bool upsert(const QString& id, const QString& path) const
    {
        return sql::upsert(DB::getThreadDatabase(), table, {{idColumn, id}}, {{pathColumn, nullable(path)}});
    }

    bool remove(const QString& id) const { return sql::run(DB::getThreadDatabase(), "DELETE" + fromRow(), id); }

    QString read(const QString& id) const
    {
        return sql::text(DB::getDatabase(), QString("SELECT ") + pathColumn + fromRow(), id);
    }

    QString fromRow() const { return QString(" FROM %1 WHERE %2 = ?").arg(table, idColumn); }
};

constexpr PathTable kCloudFiles{"cloudfilelocalinfo", "cloudfileid", "localpath"};
constexpr PathTable kSharedFiles{"sharefilelocalinfo", "sharefileid", "localpath"};
constexpr PathTable kResumableFiles{"resumefile", "fileID", "filePath"};

MessageFileTables forWriting()
{
    return MessageFileTables(DB::getThreadDatabase());
}

MessageFileTables forReading()
{
    return MessageFileTables(DB::getDatabase());
}

LocalFileData readLocalFile(const sql::Row& row)
{
    LocalFileData file;
    file.filepath = row.text(0);
    file.fromJid = row.text(1);
    file.filetime = row.text(2);
    file.fileId = row.text(3);
    file.fileSize = row.text(4);
    file.type = row.integer(5);
    file.sendType = row.isOne(6);
    file.fileKey = file.filepath + file.filetime;
    return file;
}

} // namespace

bool DBLocalFileInfo::saveCloudFileLocalPath(const QString& strCloudFileID, const QString& strLocalPath)
{
    return kCloudFiles.insert(strCloudFileID, strLocalPath);
}

bool DBLocalFileInfo::deleteCloudFileLocalPath(const QString& strCloudFileID)
{
    return kCloudFiles.remove(strCloudFileID);
}

QString DBLocalFileInfo::getCloudFileLocalPath(const QString& strCloudFileID)
{
    return kCloudFiles.read(strCloudFileID);
}

bool DBLocalFileInfo::saveShareFileLocalPath(const QString& strShareFileID, const QString& strLocalPath)
{
    return kSharedFiles.insert(strShareFileID, strLocalPath);
}

bool DBLocalFileInfo::deleteShareFileLocalPath(const QString& strShareFileID)
{
    return kSharedFiles.remove(strShareFileID);
}

QString DBLocalFileInfo::getShareFileLocalPath(const QString& strShareFileID)
{
    return kSharedFiles.read(strShareFileID);
}

void DBLocalFileInfo::saveResumeFileInfo(const QString& strFileID, const QString& strFilePath)
{
    kResumableFiles.upsert(strFileID, strFilePath);
}

void DBLocalFileInfo::deleteResumeFileInfo(const QString& strFileID)
{
    kResumableFiles.remove(strFileID);
}

QString DBLocalFileInfo::getResumeFilePath(const QString& strFileID)
{
    return kResumableFiles.read(strFileID);
}

bool DBLocalFileInfo::saveLocalFileInfo(const LocalFileData& localFileData)
{
    return sql::insert(DB::getThreadDatabase(), "localfileinfonew",
                       {{"filepath", nullable(localFileData.filepath)},
                        {"fromJid", nullable(localFileData.fromJid)},
                        {"filetime", nullable(localFileData.filetime)},
                        {"fileId", nullable(localFileData.fileId)},
                        {"fileSize", nullable(localFileData.fileSize)},
                        {"type", localFileData.type},
                        {"sendType", localFileData.sendType}});
}

bool DBLocalFileInfo::deleteLocalFileInfo(const QString& strLocalFilePath, const QString& strFileTime)
{
    return sql::run(DB::getThreadDatabase(), "DELETE FROM localfileinfonew WHERE filepath = ? AND filetime = ?",
                    strLocalFilePath, strFileTime);
}

QList<LocalFileData> DBLocalFileInfo::getLocalFileInfoList(bool sendType)
{
    return sql::rows(DB::getDatabase(), readLocalFile,
                     "SELECT filepath, fromJid, filetime, fileId, fileSize, type, sendType FROM localfileinfonew "
                     "WHERE sendType = ?",
                     sendType);
}

bool DBLocalFileInfo::saveFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus)
{
    return forWriting().saveDisplayStatus(strMsgID, strStatus);
}

bool DBLocalFileInfo::updateFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus)
{
    return forWriting().updateDisplayStatus(strMsgID, strStatus);
}

QString DBLocalFileInfo::getFileDisplayStatus(const QString& strMsgID)
{
    return forReading().displayStatus(strMsgID);
}

bool DBLocalFileInfo::isExistFileDisplayInfo(const QString& strMsgID)
{
    return forReading().hasDisplayStatus(strMsgID);
}

bool DBLocalFileInfo::saveFileStatus(const QString& strFileID, int iStatusIndex, int iStatus)
{
    return forWriting().saveStatus(strFileID, iStatusIndex, iStatus);
}

bool DBLocalFileInfo::updateFileStatus(const QString& strFileID, int iStatusIndex, int iStatus)
{
    return forWriting().updateStatus(strFileID, iStatusIndex, iStatus);
}

int DBLocalFileInfo::getFileStatus(const QString& strFileID, int iStatusIndex)
{
    return forReading().status(strFileID, iStatusIndex);
}

bool DBLocalFileInfo::isExistFileStatus(const QString& strFileID)
{
    return forReading().hasStatus(strFileID);
}

bool DBLocalFileInfo::saveFileRecevieStatus(const QString& strFileID, const QString& strStatus)
{
    return forWriting().insertReceiveStatus(strFileID, strStatus);
}

bool DBLocalFileInfo::isExistFileRecevieStatus(const QString& strFileID, const QString& strStatus)
{
    return forReading().hasReceiveStatus(strFileID, strStatus);
}

bool DBLocalFileInfo::saveVideoMessageInfo(const QString& strMsgID, const QString& strVideoUrl,
                                           const QString& strPicUrl, const QString& strVideoName,
                                           const QString& strPicName, const QString& nDuration)
{
    return forWriting()
        .insertVideo(strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName,
                     {{"videoDuration", nullable(nDuration)}})
        .expecting(sql::Expected::DuplicateKey);
}

bool DBLocalFileInfo::getVideoDuration(const QString& strMsgID, QString& duration)
{
    return forReading().readVideoDuration(strMsgID, duration);
}

bool DBLocalFileInfo::getVideoUrl(const QString& strMsgID, QString& videoUrl, QString& picUrl)
{
    return forReading().readVideoUrls(strMsgID, videoUrl, picUrl);
}

bool DBLocalFileInfo::getVideoName(const QString& strMsgID, QString& videoName, QString& videoPicName)
{
    return forReading().readVideoNames(strMsgID, videoName, videoPicName);
}
