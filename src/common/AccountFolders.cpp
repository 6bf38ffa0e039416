#include "context/AccountFolder.h"
#include "context/CommonFun.h"
#include "context/ParentSegment.h"
#include "context/UserConfig.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr char kChatPictures[] = "/picRec/";
constexpr char kDingPictures[] = "/picDingMsg/";
constexpr char kDuuPictures[] = "/picDuuMsg/";
constexpr char kDynamicPictures[] = "/dynamic/";
constexpr char kFavoritePictures[] = "/picFavorite/";

bool isUsable(const QString& subFolder)
{
    return !subFolder.isEmpty() && !hasParentSegment(subFolder);
}

QString insideAccount(const char* folder, const QString& subFolder)
{
    return isUsable(subFolder) ? folder + subFolder + '/' : folder;
}

QString absoluteFolder(const char* folder, const QString& subFolder)
{
    const UserConfig* account = CommonFun::getUserContext();
    if (!account || account->accountFolder.isEmpty())
        return {};
    return QFileInfo(account->accountFolder).absoluteFilePath() + insideAccount(folder, subFolder);
}

QString relativeFolder(const char* folder, const QString& subFolder)
{
    const UserConfig* account = CommonFun::getUserContext();
    return account ? "../" + account->accountId + insideAccount(folder, subFolder) : QString();
}

} // namespace

QString CommonFun::getPicRecPath(const QString& subFolder)
{
    const QString path = absoluteFolder(kChatPictures, subFolder);
    if (!path.isEmpty() && isUsable(subFolder))
        AccountFolder::makeBelow(path, "CommonFun::getPicRecPath");
    return path;
}

QString CommonFun::getDingMsgPicPath(const QString& subFolder)
{
    return absoluteFolder(kDingPictures, subFolder);
}

QString CommonFun::getDuuMsgPicPath(const QString& subFolder)
{
    return absoluteFolder(kDuuPictures, subFolder);
}

QString CommonFun::getDynamicPicPath(const QString& subFolder)
{
    return absoluteFolder(kDynamicPictures, subFolder);
}

QString CommonFun::getFavoritePicPath(const QString& subFolder)
{
    return absoluteFolder(kFavoritePictures, subFolder);
}

QString CommonFun::getPicRecRelativePath(const QString& subFolder)
{
    return relativeFolder(kChatPictures, subFolder);
}

QString CommonFun::getDingMsgPicRelativePath(const QString& subFolder)
{
    return relativeFolder(kDingPictures, subFolder);
}

QString CommonFun::getDuuMsgPicRelativePath(const QString& subFolder)
{
    return relativeFolder(kDuuPictures, subFolder);
}

QString CommonFun::getDynamicPicRelativePath(const QString& subFolder)
{
    return relativeFolder(kDynamicPictures, subFolder);
}

QString CommonFun::getFavoritePicRelativePath(const QString& subFolder)
{
    return relativeFolder(kFavoritePictures, subFolder);
}

void CommonFun::makePicRecFolder()
{
    UserConfig* account = getUserContext();
    if (!account)
        return;

    const QString path = absoluteFolder(kChatPictures, account->picSubDir);
    if (path.isEmpty() || !AccountFolder::makeBelow(path, "CommonFun::makePicRecFolder"))
        account->picSubDir.clear();
}
