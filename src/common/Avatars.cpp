#include "common/SaveImage.h"
#include "context/CommonFun.h"
#include "context/ParentSegment.h"
#include "context/UserConfig.h"
#include "records/DefaultPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

namespace {

/// Searched as a text, so that "07" and "1.jpg" count as numbered avatars too.
constexpr char kNumberedAvatars[] = "01.jpg,02.jpg,03.jpg,04.jpg,05.jpg,06.jpg,07.jpg,08.jpg,09.jpg,10.jpg,"
                                    "11.jpg,12.jpg,13.jpg,14.jpg,15.jpg,16.jpg,17.jpg,18.jpg,19.jpg,20.jpg";

constexpr char kSystemAvatarFolder[] = "Resources/SystemAvatar/";
constexpr int kBestQuality = 100;

QString withSuffix(const QString& name)
{
    return name.contains('.') ? name : name + ".jpg";
}

QString installedAvatar(const QString& fileName)
{
    return QCoreApplication::applicationDirPath() + '/' + kSystemAvatarFolder + fileName;
}

/// The head-image folder of `owner`, or its place under the environment's files root once the base folder is gone.
QString headImageFolderOf(const UserConfig& owner, const UserConfig& registered)
{
    const bool hasBaseFolder = QDir(registered.absoluteBaseFolder()).exists();
    return (hasBaseFolder ? owner.accountFolder : CommonFun::getEnvFilesFolder() + '/' + owner.accountId) +
           "/designHeadImage/";
}

void removeOtherFormats(const QString& pathWithoutSuffix, const QFileInfo& kept)
{
    for (const char* suffix : {".jpg", ".png", ".jpeg"}) {
        // Compared as files: where the file system ignores case, "a.png" is the "a.PNG" that was just saved.
        const QFileInfo other(pathWithoutSuffix + suffix);
        if (other != kept)
            QFile::remove(other.filePath());
    }
}

} // namespace

QString CommonFun::getAvatarPath(const QString& name)
{
    if (name.isEmpty() || name == kDefaultHeadImage || QLatin1String(kNumberedAvatars).contains(name) ||
        hasParentSegment(name))
        return kDefaultHeadImage;

    const QString fileName = withSuffix(name);
    if (isMascotAvatarName(fileName))
        return installedAvatar(fileName);

    const UserConfig* account = getUserContext();
    return account ? account->headImageFolder + fileName : kDefaultHeadImage;
}

QString CommonFun::getHeadImageFile(const QString& name, int kind, const QString& key)
{
    const UserConfig* account = getUserContext();
    if (name.isEmpty() || key.isEmpty() || hasParentSegment(name) || !account)
        return kDefaultHeadImage;

    const QString fileName = withSuffix(name);
    switch (kind) {
    case PlainHeadImage:
        if (QFile::exists(installedAvatar(fileName)))
            return kSystemAvatarFolder + fileName;
        return headImageFolderOf(*account, *account) + fileName;
    case HfHeadImage:
        return headImageFolderOf(*UserConfig::instance(), *account) + "hf" + fileName;
    case HsHeadImage:
        return headImageFolderOf(*UserConfig::instance(), *account) + "hs" + fileName;
    default:
        return {};
    }
}

QString CommonFun::saveHeadImage(const QString& id, const QPixmap& picture, const QSize& size, const QString& suffix)
{
    const QString folder = UserConfig::instance()->headImageFolder;
    const QString user = id.section('@', 0, 0);
    const QString fileName = user + '.' + suffix;
    if (folder.isEmpty() || picture.isNull() || hasParentSegment(id) || hasParentSegment(suffix) ||
        hasParentSegment(fileName))
        return {};

    const QFileInfo file(folder + fileName);
    const QImage image = picture.toImage().scaled(size);
    if (!QDir().mkpath(folder) || !saveImage(image, file.filePath(), qPrintable(file.suffix()), kBestQuality))
        return {};

    removeOtherFormats(folder + user, file);
    return folder + fileName;
}

QString CommonFun::checkHeadImageData(const QByteArray& data, const QString& name)
{
    if (data.size() < kImageSignatureSize || name.isEmpty())
        return kDefaultHeadImage;

    QDir().mkdir(getEnvFilesFolder());
    return detectImageKind(data) == NoImage ? kDefaultHeadImage : "";
}
