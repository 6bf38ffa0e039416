#include "db/contacts/DBLocalFileInfo.h"
#include "db/contacts/DBLoginInfo.h"
#include "db/workers/BasicInfoDBOperateThread.h"

void BasicInfoDBOperateThread::slot_saveFileRecevieStatus(const QString& strFileID, const QString& strStatus)
{
    locked(&DBLocalFileInfo::saveFileRecevieStatus, strFileID, strStatus);
}

void BasicInfoDBOperateThread::slot_saveCloudFileLocalPath(const QString& strCloudFileID, const QString& strLocalPath)
{
    locked(&DBLocalFileInfo::saveCloudFileLocalPath, strCloudFileID, strLocalPath);
}

void BasicInfoDBOperateThread::slot_DeleteCloudFileLocalPath(const QString& strCloudFileID)
{
    locked(&DBLocalFileInfo::deleteCloudFileLocalPath, strCloudFileID);
}

void BasicInfoDBOperateThread::slot_saveShareFileLocalPath(const QString& strShareFileID, const QString& strLocalPath)
{
    locked(&DBLocalFileInfo::saveShareFileLocalPath, strShareFileID, strLocalPath);
}

void BasicInfoDBOperateThread::slot_DeleteShareFileLocalPath(const QString& strShareFileID)
{
    locked(&DBLocalFileInfo::deleteShareFileLocalPath, strShareFileID);
}

void BasicInfoDBOperateThread::slot_SaveFileStatus(const QString& strFileID, int iStatusIndex, int iStatus)
{
    locked(&DBLocalFileInfo::saveFileStatus, strFileID, iStatusIndex, iStatus);
}

void BasicInfoDBOperateThread::slot_SaveVideoMessageInfo(const QString& strMsgID, const QString& strVideoUrl,
                                                         const QString& strPicUrl, const QString& strVideoName,
                                                         const QString& strPicName, const QString& nDuration)
{
    locked(&DBLocalFileInfo::saveVideoMessageInfo, strMsgID, strVideoUrl, strPicUrl, strVideoName, strPicName,
           nDuration);
}

void BasicInfoDBOperateThread::slot_SaveFileDisplayStatusInfo(const QString& strMsgID, const QString& strStatus)
{
    locked(&DBLocalFileInfo::saveFileDisplayStatusInfo, strMsgID, strStatus);
}

void BasicInfoDBOperateThread::slot_saveLocalFileInfo(const LocalFileData& localFileData)
{
    locked(&DBLocalFileInfo::saveLocalFileInfo, localFileData);
}

void BasicInfoDBOperateThread::slot_deleteLocalFileInfo(const QString& strLocalFilePath, const QString& strFileTime)
{
    locked(&DBLocalFileInfo::deleteLocalFileInfo, strLocalFilePath, strFileTime);
}

void BasicInfoDBOperateThread::slot_saveResumeFileInfo(const QString& strFileID, const QString& strFilePath)
{
    locked(&DBLocalFileInfo::saveResumeFileInfo, strFileID, strFilePath);
}

void BasicInfoDBOperateThread::slot_deleteResumeFileInfo(const QString& strFileID)
{
    locked(&DBLocalFileInfo::deleteResumeFileInfo, strFileID);
}

void BasicInfoDBOperateThread::slot_saveLoginAccount(const DBLoginData& lgData)
{
    locked(&DBLoginInfo::saveLoginAccount, lgData);
}

void BasicInfoDBOperateThread::slot_upDateAutoLogin(const QString& strUserID, int nIsAutoLogin)
{
    locked(&DBLoginInfo::upDateAutoLogin, strUserID, nIsAutoLogin);
}

void BasicInfoDBOperateThread::slot_upDatePhotoUrl(const QString& strUserID, const QString& strPhotoUrl)
{
    locked(&DBLoginInfo::upDatePhotoUrl, strUserID, strPhotoUrl);
}

void BasicInfoDBOperateThread::slot_delLoginAccount(const QString& account)
{
    locked(&DBLoginInfo::delLoginAccount, account);
}

void BasicInfoDBOperateThread::slot_updateLoginPassWord(const QString& strUser, const QString& strPassWord)
{
    locked(&DBLoginInfo::updateLoginPassWord, strUser, strPassWord);
}

void BasicInfoDBOperateThread::slot_deleteLoginPassWord(const QString& strUserID)
{
    locked(&DBLoginInfo::deleteLoginPassWord, strUserID);
}
