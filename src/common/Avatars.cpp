#include "common/SaveImage.h"
#include "context/AccountFolder.h"
#include "context/CommonFun.h"
#include "context/ParentSegment.h"
#include "context/UserConfig.h"
#include "records/DefaultPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QSet>

namespace {

/// The pictures that everyone has, "01.jpg" to "20.jpg", for which the default head image stands.
bool isNumberedAvatar(const QString& fileName)
{
    constexpr int kNumberedAvatars = 20;
    static const QSet<QString> names = [] {
        QSet<QString> all;
        for (int number = 1; number <= kNumberedAvatars; ++number)
            all.insert(QStringLiteral("%1.jpg").arg(number, 2, 10, QChar('0')));
        return all;
    }();
    return names.contains(fileName);
}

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
    const QString fileName = withSuffix(name);
    if (name.isEmpty() || name == kDefaultHeadImage || isNumberedAvatar(fileName) || hasParentSegment(name))
        return kDefaultHeadImage;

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
    if (!AccountFolder::makeBelow(folder, "CommonFun::saveHeadImage") ||
        !saveImage(image, file.filePath(), qPrintable(file.suffix()), kBestQuality))
        return {};

    removeOtherFormats(folder + user, file);
    return folder + fileName;
}

QString CommonFun::checkHeadImageData(const QByteArray& data, const QString& name)
{
    if (data.size() < kImageSignatureSize || name.isEmpty())
        return kDefaultHeadImage;

    // A root that holds an opened account's folder and is missing went with its disk: it is not made anew.
    if (!AccountFolder::holdsAny(getEnvFilesFolder()))
        QDir().mkdir(getEnvFilesFolder());
    return detectImageKind(data) == NoImage ? kDefaultHeadImage : "";
}
