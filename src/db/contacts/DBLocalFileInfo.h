#pragma once

#include "records/LocalFileData.h"

#include <QList>
#include <QObject>

/// What the client remembers about files on the local disk, in basicInfo.db. A write answers whether it ran, and
/// nothing is logged. What is not found reads as an empty text, 0 or false.
class DBLocalFileInfo : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // ---- Where cloud and shared files were saved. A save only inserts: delete a path to change it.

    static bool saveCloudFileLocalPath(const QString& strCloudFileID, const QString& strLocalPath);
    static bool deleteCloudFileLocalPath(const QString& strCloudFileID);
    static QString getCloudFileLocalPath(const QString& strCloudFileID);

    static bool saveShareFileLocalPath(const QString& strShareFileID, const QString& strLocalPath);
    static bool deleteShareFileLocalPath(const QString& strShareFileID);
    static QString getShareFileLocalPath(const QString& strShareFileID);

    // ---- Downloads that can be resumed

    /// Updates the path, or inserts it.
    static void saveResumeFileInfo(const QString& strFileID, const QString& strFilePath);
    static void deleteResumeFileInfo(const QString& strFileID);
    static QString getResumeFilePath(const QString& strFileID);

    // ---- The list of local files

    /// The list has no key: a file that is saved twice is in it twice.
    static bool saveLocalFileInfo(const LocalFileData& localFileData);
    /// Removes every entry with that path and that time.
    static bool deleteLocalFileInfo(const QString& strLocalFilePath, const QString& strFileTime);
    static QList<LocalFileData> getLocalFileInfoList(bool sendType);

    // ---- The files and videos of messages

    /// Updates the status, or inserts it.
    static bool saveFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus);
    static bool updateFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus);
    static QString getFileDisplayStatus(const QString& strMsgID);
    static bool isExistFileDisplayInfo(const QString& strMsgID);

    /// The index is 0 for downloading, 1 for saving to the cloud and 2 for passing on; any other writes nothing and
    /// answers false. A file's first status starts the other two at 0.
    static bool saveFileStatus(const QString& strFileID, int iStatusIndex, int iStatus);
    /// Stores nothing for a file without a status.
    static bool updateFileStatus(const QString& strFileID, int iStatusIndex, int iStatus);
    static int getFileStatus(const QString& strFileID, int iStatusIndex);
    static bool isExistFileStatus(const QString& strFileID);

    /// Only inserts: false for a file that has a status.
    static bool saveFileRecevieStatus(const QString& strFileID, const QString& strStatus);
    static bool isExistFileRecevieStatus(const QString& strFileID, const QString& strStatus);

    /// Only inserts: false for a message that has its details.
    static bool saveVideoMessageInfo(const QString& strMsgID, const QString& strVideoUrl, const QString& strPicUrl,
                                     const QString& strVideoName, const QString& strPicName, const QString& nDuration);
    /// These three answer false, with their texts untouched, for a message without details.
    static bool getVideoDuration(const QString& strMsgID, QString& duration);
    static bool getVideoUrl(const QString& strMsgID, QString& videoUrl, QString& picUrl);
    static bool getVideoName(const QString& strMsgID, QString& videoName, QString& videoPicName);
};
