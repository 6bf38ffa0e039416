#include "context/AccountFolder.h"
#include "context/CommonFun.h"
#include "platform/Disk.h"
#include "platform/Gbk.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

constexpr char kInvalidNameCharacters[] = R"(\/:*?"<>|)";

bool isInvalidInName(QChar character)
{
    return QLatin1String(kInvalidNameCharacters).contains(character);
}

QString digestOf(const QString& path, QCryptographicHash::Algorithm algorithm)
{
    QFile file(path);
    QCryptographicHash hash(algorithm);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex().toUpper();
}

/// A folder's path with its links resolved and a final "/". The folder itself need not exist.
QString resolvedPath(const QDir& folder)
{
    const QFileInfo info(folder.absolutePath());
    const QString path =
        info.exists() ? info.canonicalFilePath() : QDir(info.dir().canonicalPath()).filePath(info.fileName());
    return path.endsWith('/') ? path : path + '/';
}

/// Copies into a file beside the target and puts it in the target's place once it is whole, so that a copy that
/// fails on the way leaves the old file as it was.
bool replaceWithCopy(const QFileInfo& source, const QString& target)
{
    QFile from(source.filePath());
    QTemporaryFile copy(QFileInfo(target).dir().filePath(".copy.XXXXXX"));
    if (!from.open(QIODevice::ReadOnly) || !copy.open())
        return false;

    constexpr int kBlockBytes = 64 * 1024;
    for (QByteArray block; !(block = from.read(kBlockBytes)).isEmpty();)
        if (copy.write(block) != block.size())
            return false;
    if (from.error() != QFile::NoError || !copy.setPermissions(source.permissions()))
        return false;
    copy.close(); // Writes what is still buffered.
    if (copy.error() != QFile::NoError)
        return false;

    // Unlike QFile::rename, this replaces the target in one step.
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    copy.setAutoRemove(false);
    return true;
}

bool copyFile(const QFileInfo& source, const QString& target, bool overwrite)
{
    // A source that is a link to its target is not copied onto it: the copy fails as onto any existing file.
    if (overwrite && source != QFileInfo(target))
        return replaceWithCopy(source, target);
    return QFile::copy(source.filePath(), target);
}

} // namespace

QString CommonFun::replaceInvalidFileNameChars(const QString& name)
{
    QString cleaned = name;
    std::replace_if(cleaned.begin(), cleaned.end(), isInvalidInName, '_');
    return cleaned;
}

bool CommonFun::isValidFileName(const QString& name, QString& invalidCharacters)
{
    const bool valid = std::none_of(name.begin(), name.end(), isInvalidInName);
    invalidCharacters = QString(kInvalidNameCharacters).split("", Qt::SkipEmptyParts).join(',');
    return valid;
}

QString CommonFun::getFileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString CommonFun::getFileMd5(const QString& path)
{
    return digestOf(path, QCryptographicHash::Md5);
}

QString CommonFun::getFileSha1(const QString& path)
{
    return digestOf(path, QCryptographicHash::Sha1);
}

QString CommonFun::getFileSizeText(const QString& path)
{
    return QString::number(QFileInfo(path).size());
}

QString CommonFun::getFileModifiedTime(const QString& path)
{
    return QFileInfo(path).lastModified().toString(Qt::TextDate);
}

QStringList CommonFun::readTextFiles(const QStringList& paths)
{
    QStringList texts;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {QString()};

        QTextStream stream(&file);
        stream.setCodec(gbk::codec());
        texts.append(stream.readAll());
    }
    return texts;
}

qint64 CommonFun::getDiskFreeSpace(const QString& path)
{
    return path.isEmpty() ? 0 : platform::freeDiskBytes(QFileInfo(path).absolutePath()).value_or(0);
}

bool CommonFun::copyDirectory(const QDir& from, const QDir& to, bool overwrite)
{
    if (!from.exists() || resolvedPath(to).startsWith(resolvedPath(from)))
        return false;
    if (!to.exists() &&
        (!AccountFolder::mayWrite(to.absolutePath(), "CommonFun::copyDirectory") || !QDir().mkdir(to.absolutePath())))
        return false;

    const QFileInfoList entries = from.entryInfoList();
    return std::all_of(entries.begin(), entries.end(), [&](const QFileInfo& entry) {
        if (entry.fileName() == "." || entry.fileName() == "..")
            return true;
        const QString target = to.filePath(entry.fileName());
        return entry.isDir() ? copyDirectory(entry.filePath(), target, overwrite) : copyFile(entry, target, overwrite);
    });
}
