/*
 * Chooses icons for files in two ways. For the bundled sets a table maps the suffix to a picture
 * name, and only a path is returned. For the message templates and cloud files the system is asked
 * for an icon, which is stored as a PNG under the application data folder and loaded from there
 * the next time. Cache names are built from the suffix, so files of one type share the icon that
 * was stored first.
 */
#include "common/SaveImage.h"
#include "context/CommonFun.h"
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

constexpr int kTemplateIconSize = 32;
constexpr int kSmallShellIconSize = 16;
constexpr int kLargeShellIconSize = 48;

constexpr char kUnknownSetIcon[] = "unknow.png";
constexpr char kFolderSetIcon[] = "folder.png";

/// The icon's name, which is the same in all three sets.
QString iconInSet(const QString& fileName, const QString& type, const char* iconWithoutSuffix)
{
    // Allocated once and never freed, so it stays usable while the process shuts down. The
    // suffixes must be lower-case, since the suffix looked up is lowered first.
    static const auto& icons = *new std::vector<std::pair<const char*, QStringList>>{
        {"audio.png", {"mkv", "mov", "flv", "wmv", "rmvb", "mp4", "avi", "wma", "cda", "alac", "wav"}},
        {"music.png", {"mp3", "ape", "flac"}},
        {"ppt.png", {"pptx", "ppt"}},
        {"word.png", {"docx", "doc"}},
        {"excel.png", {"xls", "xlsx"}},
        {"html.png", {"html", "htm"}},
        {"pdf.png", {"pdf"}},
        {"pic.png", {"tif", "jpeg", "jpg", "bmp", "png", "gif"}},
        {"zip.png", {"z", "gz", "arj", "rar", "7z", "zip"}},
        {"txt.png", {"c", "cpp", "h", "txt"}},
        {"visio.png", {"vsdx", "vsd"}},
        {"bat.png", {"exe", "bat"}},
        {"outlook.png", {"pst"}},
        {"form.png", {"form"}},
        {"fdoc.png", {"fdoc"}},
    };

    // The type "htmlpkg" overrides the name, so "report.zip" of that type gets html.png. Otherwise
    // the last suffix counts: "a.tar.gz" gets zip.png.
    const QString suffix = type.toLower() == "htmlpkg" ? "html" : QFileInfo(fileName).suffix().toLower();
    // The caller's choice applies only without a suffix; a suffix missing from the table gives the
    // unknown icon in every set.
    if (suffix.isEmpty())
        return iconWithoutSuffix;
    for (const auto& [icon, suffixes] : icons) {
        if (suffixes.contains(suffix))
            return icon;
    }
    return kUnknownSetIcon;
}

/// Makes the folder when it is missing.
QDir cacheFolder(const char* name)
{
    const QString path = CommonFun::getAppDataFolder() + '/' + name;
    QDir().mkpath(path);
    return path;
}

QString installedTemplateIcon(const char* fileName)
{
    return QCoreApplication::applicationDirPath() + "/Resources/Html/messageTemplate/images/" + fileName;
}

QString unknownTemplateIcon()
{
    return installedTemplateIcon("unknown.png");
}

/// Where the message templates' icon for a file lies, or is to be put.
QString templateIconFile(const QString& path, int size)
{
    QString key = QFileInfo(path).suffix();
    // At the standard size "a.pdf" maps to pdf.png, at 48 to pdf_x48.png. The size is added before
    // the test for "exe", so the installed icon serves that suffix at the standard size only.
    if (size != kTemplateIconSize)
        key += "_x" + QString::number(size);
    return key == "exe" ? installedTemplateIcon("exe.png") : cacheFolder("icon").filePath(key + ".png");
}

/// The system has icons for existing files only, so an empty one stands in for its type.
QPixmap iconForSuffix(const QString& suffix, int size)
{
    // The folder and the probe file in it are deleted when this object goes out of scope, so the
    // icon must be fetched before returning.
    const QTemporaryDir folder;
    if (!folder.isValid())
        return {};

    const QString probe = folder.filePath(suffix.isEmpty() ? "probe" : "probe." + suffix);
    return QFile(probe).open(QIODevice::WriteOnly) ? platform::fileIcon(probe, size) : QPixmap();
}

QPixmap iconForFile(const QString& path, int size)
{
    const QPixmap icon = platform::fileIcon(path, size);
    // The file's own icon comes first; its type's icon steps in when there is none.
    return icon.isNull() ? iconForSuffix(QFileInfo(path).suffix(), size) : icon;
}

/// Loads the cache file, or asks `query` and keeps an answer that is not null.
template <typename Query>
QPixmap cachedIcon(const QString& cacheFile, Query query)
{
    if (QFile::exists(cacheFile))
        return QPixmap(cacheFile);

    const QPixmap icon = query();
    // A null answer is not stored, so the next call asks again. A failed save does not matter to
    // the caller, who still gets the icon.
    if (!icon.isNull())
        saveImage(icon.toImage(), cacheFile);
    return icon;
}

int shellIconSize(bool large)
{
    return large ? kLargeShellIconSize : kSmallShellIconSize;
}

} // namespace

QString CommonFun::getMucDocIcon(const QString& fileName, const QString& type)
{
    return "Resources/images/mucOnlineDoc/" + iconInSet(fileName, type, kUnknownSetIcon);
}

QString CommonFun::getFileIcon(const QString& fileName, const QString& type)
{
    return "images/icon/" + iconInSet(fileName, type, kFolderSetIcon);
}

QString CommonFun::getWdFileIcon(const QString& fileName, const QString& type)
{
    return "images/wd/" + iconInSet(fileName, type, kFolderSetIcon);
}

QPixmap CommonFun::getFileTypeIconPixmap(const QString& path)
{
    const QPixmap icon =
        cachedIcon(templateIconFile(path, kTemplateIconSize), [&] { return iconForFile(path, kTemplateIconSize); });
    return icon.isNull() ? QPixmap(unknownTemplateIcon()) : icon;
}

QString CommonFun::getFileTypeIconFile(const QString& path, int size)
{
    const QString file = templateIconFile(path, size);
    // The system is asked only when the file is missing. The path is returned only if the file
    // exists or has just been saved; otherwise the caller gets the installed unknown icon.
    return QFile::exists(file) || saveImage(iconForFile(path, size).toImage(), file) ? file : unknownTemplateIcon();
}

QPixmap CommonFun::getCloudFileIcon(const QString& fileName, bool large, bool isFolder)
{
    const QDir cache = cacheFolder("CloudIcon");
    const QString ending = large ? "B.png" : ".png";
    // The cache folder itself serves as the sample folder, as cacheFolder() has just made sure
    // that it exists.
    if (isFolder)
        return cachedIcon(cache.filePath("folder" + ending), [&] { return getShellFileIcon(cache.path(), large); });

    const QFileInfo file(fileName);
    // Only the last part of the path is tested for a dot, so "v1.2/readme" counts as "unknown". A
    // large icon for "a.docx" is kept as docxB.png, a small one as docx.png.
    const QString key = file.fileName().contains('.') ? file.suffix() : "unknown";
    // Only the suffix is used, so the cloud file need not exist on this machine.
    return cachedIcon(cache.filePath(key + ending), [&] { return iconForSuffix(file.suffix(), shellIconSize(large)); });
}

QPixmap CommonFun::getShellFileIcon(const QString& path, bool large)
{
    // Nothing is cached and there is no substitute icon, so callers must be ready for a null
    // pixmap.
    return platform::fileIcon(path, shellIconSize(large));
}
