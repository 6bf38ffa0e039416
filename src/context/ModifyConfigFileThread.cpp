#include "context/ModifyConfigFileThread.h"

#include "context/CommonFun.h"
#include "context/Log.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryFile>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

std::atomic<CModifyConfigFile*> knownWriter{nullptr};

/// How often a writer that is being destroyed looks whether the application object is still there.
constexpr unsigned long kApplicationCheckMs = 100;

int normalised(int format)
{
    return format == CModifyConfigFile::kIniFormat ? format : CModifyConfigFile::kNativeFormat;
}

/// The INI file that holds a store.
QString fileOfStore(const QString& file, int format)
{
    if (format == CModifyConfigFile::kIniFormat)
        return file;
    return platform::NativeStore(file).fileName();
}

/// Why a save did not happen; empty when it did.
using Failure = QString;

Failure readWhole(const QString& path, QByteArray& content)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return "cannot read it: " + file.errorString();
    content = file.readAll();
    if (file.error() != QFile::NoError)
        return "cannot read it: " + file.errorString();
    return {};
}

/// A file of the same folder that nothing else has used, which stays when the object goes.
Failure makeSibling(const QString& path, QString& sibling)
{
    QTemporaryFile file(path + ".saving.XXXXXX");
    if (!file.open())
        return "cannot make a file beside it: " + file.errorString();
    file.setAutoRemove(false);
    sibling = file.fileName();
    return {};
}

Failure writeWhole(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size() ||
        !file.flush())
        return "cannot write beside it: " + file.errorString();
    return {};
}

/// Whether a file that the settings store wrote holds all it was meant to. The store does not notice a write that
/// stops short, as on a full disk, so the file is read again under a name that the store has not seen yet, since it
/// trusts what it remembers of a name. A file cut short lacks its last line feed, or, cut at a line's end, keys.
Failure checkWritten(const QString& path, const QStringList& keys)
{
    QByteArray written;
    if (const Failure failure = readWhole(path, written); !failure.isEmpty())
        return failure;
    if (!written.isEmpty() && !written.endsWith('\n'))
        return "the file was cut short";
    if (platform::IniFile(path).allKeys() != keys)
        return "keys are missing from the file";
    return {};
}

/// Moves a file over another, which it replaces in one step.
Failure moveOver(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return "cannot rename " + from + ": " + QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

/// The file's permissions for its replacement. Readers of this process go by a file's size and time, so a
/// replacement of the same size gets a later time.
void takeOverFrom(const QString& path, const QString& replacement)
{
    const QFileInfo before(path);
    if (!before.exists()) {
        QFile::setPermissions(replacement, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        return;
    }
    QFile::setPermissions(replacement, before.permissions());
    const QFileInfo after(replacement);
    if (before.size() == after.size() && before.lastModified() >= after.lastModified()) {
        QFile file(replacement);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(before.lastModified().addMSecs(1), QFile::FileModificationTime);
    }
}

/// Makes the change in a copy of the file, and puts the copy in the file's place only once it has been read back
/// whole, so that a save that fails leaves the file as it was. Holds the lock that the settings store takes.
Failure changeWhole(const QString& path, const std::function<void(QSettings&)>& change)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLockFile lock(path + ".lock");
    if (!lock.lock())
        return "cannot lock it";

    QByteArray content;
    QString copy;
    QString checked;
    Failure failure = readWhole(path, content);
    if (failure.isEmpty())
        failure = makeSibling(path, copy);
    if (failure.isEmpty())
        failure = writeWhole(copy, content);
    if (failure.isEmpty()) {
        platform::IniFile store(copy);
        change(store);
        store.sync();
        failure = store.status() == QSettings::NoError ? makeSibling(path, checked) : "cannot write beside it";
        if (failure.isEmpty())
            failure = moveOver(copy, checked);
        if (failure.isEmpty())
            failure = checkWritten(checked, store.allKeys());
    }
    if (failure.isEmpty()) {
        takeOverFrom(path, checked);
        failure = moveOver(checked, path);
    }

    for (const QString& left : {copy, checked}) {
        if (!left.isEmpty())
            QFile::remove(left);
    }
    return failure;
}

void save(const QString& file, int format, const std::function<void(QSettings&)>& change)
{
    const QString path = fileOfStore(file, format);
    const Failure failure = changeWhole(path, change);
    if (!failure.isEmpty())
        VELMORA_LOG(Error) << "CModifyConfigFile: the settings of " << path << " are not saved, " << failure
                           << "; the file is left as it was";
}

} // namespace

CModifyConfigFile::CModifyConfigFile()
{
    using Self = CModifyConfigFile;
    connect(this, &Self::signal_changeConfigValue, this, &Self::slot_changeConfigValue, Qt::QueuedConnection);
    connect(this, &Self::signal_changeConfigValues, this, &Self::slot_changeConfigValues, Qt::QueuedConnection);
    connect(this, &Self::signal_removeConfigKey, this, &Self::slot_removeConfigKey, Qt::QueuedConnection);
    moveToThread(&m_thread);
    m_thread.start();
}

CModifyConfigFile::~CModifyConfigFile()
{
    CModifyConfigFile* self = this;
    knownWriter.compare_exchange_strong(self, nullptr);

    // Qt carries out queued calls only while an application object lives. With one, the thread ends after the last
    // write queued. Without one, none ever made or already gone, nothing queued can be written any more, so the thread
    // is stopped at once; and so it is if the application goes while its last writes wait.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(
            this, [this] { m_thread.quit(); }, Qt::QueuedConnection);
    else
        m_thread.quit();
    while (!m_thread.wait(kApplicationCheckMs)) {
        if (!QCoreApplication::instance())
            m_thread.quit();
    }
}

CModifyConfigFile* CModifyConfigFile::instance()
{
    CModifyConfigFile* none = nullptr;
    knownWriter.compare_exchange_strong(none, CommonFun::getModifyConfigFile());
    return knownWriter;
}

void CModifyConfigFile::changeConfigValue(const QString& file, const QString& key, const QVariant& value, int format)
{
    emit signal_changeConfigValue(file, key, value, normalised(format));
}

void CModifyConfigFile::changeConfigValues(const QString& file, const QMap<QString, QVariant>& values, int format)
{
    emit signal_changeConfigValues(file, values, normalised(format));
}

void CModifyConfigFile::removeConfigKey(const QString& file, const QString& key, int format)
{
    emit signal_removeConfigKey(file, key, normalised(format));
}

void CModifyConfigFile::writeConfigValuesNow(const QString& file, const QMap<QString, QVariant>& values, int format)
{
    slot_changeConfigValues(file, values, format);
}

void CModifyConfigFile::slot_changeConfigValue(const QString& file, const QString& key, QVariant value, int format)
{
    slot_changeConfigValues(file, {{key, value}}, format);
}

void CModifyConfigFile::slot_changeConfigValues(const QString& file, const QMap<QString, QVariant>& values, int format)
{
    save(file, format, [&](QSettings& store) {
        for (auto entry = values.begin(); entry != values.end(); ++entry) {
            if (!entry.key().isEmpty())
                store.setValue(entry.key(), entry.value());
        }
    });
}

void CModifyConfigFile::slot_removeConfigKey(const QString& file, const QString& key, int format)
{
    // To the store the empty key is every key.
    if (key.isEmpty()) {
        VELMORA_LOG(Warn) << "CModifyConfigFile: the empty key of " << file << " is not removed";
        return;
    }
    save(file, format, [&](QSettings& store) { store.remove(key); });
}
