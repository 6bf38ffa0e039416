#include "context/ModifyConfigFileThread.h"

#include "context/AccountFolder.h"
#include "context/CommonFun.h"
#include "context/LockOrder.h"
#include "context/Log.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QTemporaryFile>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <utility>

namespace {

std::atomic<CModifyConfigFile*> knownWriter{nullptr};

/// How often a writer that is being destroyed looks whether the application object is still there.
constexpr unsigned long kApplicationCheckMs = 100;
/// How long a save waits for the lock of a file that another writer holds. Theirs takes some milliseconds; a lock held
/// longer, or one left in a folder that cannot be written, fails the save rather than hold its caller.
constexpr int kLockWaitMs = 400;
constexpr char kWriter[] = "CModifyConfigFile";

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

using Change = std::function<void(QSettings&)>;

/// Why a save did not happen: empty when it did. One that is told already is logged no more.
struct Failure
{
    Failure() = default;
    Failure(const QString& text) : why(text) {}
    Failure(const char* text) : why(text) {}
    static Failure told()
    {
        Failure failure;
        failure.isTold = true;
        return failure;
    }

    bool isEmpty() const { return why.isEmpty() && !isTold; }

    QString why;
    bool isTold = false;
    bool isFileLeft = true; ///< Whether the file is known to be as it was.
};

/// A save that waits for its account folder to be opened.
struct KeptSave
{
    QString path;
    QString accountFolder;
    Change change;
};

/// One save at a time in the process, so that the saves kept for an account folder go before every later one, and so
/// that a lock file that this process left behind is known as such. Taken before the account folders' lock.
RankedMutex savingTurn{LockRank::SettingsSave, "the settings save"};
QList<KeptSave> keptSaves; ///< In the order asked. Guarded by savingTurn.
QSet<QString> locksLeft;   ///< Lock files that a save of this process could not remove. Guarded by savingTurn.

/// The whole file, or a failure when it cannot be read or comes back shorter than it is. A missing file is empty.
Failure readWhole(const QString& path, QByteArray& content)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return "cannot read it: " + file.errorString();
    const qint64 size = file.size();
    content = file.readAll();
    if (file.error() != QFile::NoError)
        return "cannot read it: " + file.errorString();
    if (content.size() < size)
        return "it was read short, " + QString::number(content.size()) + " of " + QString::number(size) + " bytes";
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

/// The lock that the settings store takes on a file, held for one save. It waits a short while only for another
/// writer. A lock file that a save of this process could not remove, when its folder could not be written any more,
/// is taken away first: nobody holds it, and it would keep every later save out until it is stale.
class SaveLock
{
public:
    explicit SaveLock(const QString& path) : m_path(path + ".lock"), m_lock(m_path) {}
    ~SaveLock()
    {
        if (!m_lock.isLocked())
            return;
        m_lock.unlock();
        if (QFileInfo::exists(m_path) && isOwn())
            locksLeft.insert(m_path);
    }
    Q_DISABLE_COPY_MOVE(SaveLock)

    Failure take()
    {
        if (locksLeft.contains(m_path)) {
            if (isOwn() && !m_lock.removeStaleLockFile())
                return "cannot take away the lock file that an earlier save left in its folder";
            locksLeft.remove(m_path);
        }
        if (m_lock.tryLock(kLockWaitMs))
            return {};
        return m_lock.error() == QLockFile::LockFailedError
                   ? "its lock is held by another writer past " + QString::number(kLockWaitMs) + " ms"
                   : "cannot make its lock file";
    }

private:
    /// Whether the lock file names this process.
    bool isOwn() const
    {
        qint64 process = 0;
        QString host;
        QString application;
        return QLockFile(m_path).getLockInfo(&process, &host, &application) &&
               process == QCoreApplication::applicationPid();
    }

    const QString m_path;
    QLockFile m_lock;
};

/// Makes the folder of a file where it is missing: as any folder, unless an account folder holds it, which is not
/// made again and only has folders made below it while it is there.
Failure makeFolderOf(const QString& path, const QString& accountFolder)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir())
        return {};
    if (accountFolder.isEmpty())
        return QDir().mkpath(folder) ? Failure() : Failure("cannot make its folder");
    return AccountFolder::makeBelow(folder, kWriter) ? Failure() : Failure::told();
}

/// Makes the change in a copy of the file, and puts the copy in the file's place only once it has been read back
/// whole, so that a save that fails leaves the file as it was. Holds the lock that the settings store takes.
///
/// The file is read whole before anything changes, and the store starts from a copy of those bytes. It reads the copy
/// itself and does not notice a read that fails, so the copy is read twice, under two names: a read that fails in
/// either gives other keys, and fails the save.
Failure changeWhole(const QString& path, const QString& accountFolder, const Change& change)
{
    if (Failure failure = makeFolderOf(path, accountFolder); !failure.isEmpty())
        return failure;
    SaveLock lock(path);
    if (Failure failure = lock.take(); !failure.isEmpty())
        return failure;

    QByteArray content;
    QString copy;
    QString working;
    QString checked;
    QStringList keysRead;
    Failure failure = readWhole(path, content);
    if (failure.isEmpty())
        failure = makeSibling(path, copy);
    if (failure.isEmpty())
        failure = writeWhole(copy, content);
    if (failure.isEmpty()) {
        keysRead = platform::IniFile(copy).allKeys();
        failure = makeSibling(path, working);
    }
    if (failure.isEmpty())
        failure = moveOver(copy, working);
    if (failure.isEmpty()) {
        platform::IniFile store(working);
        if (store.allKeys() != keysRead || store.status() != QSettings::NoError)
            failure = "it was not read whole";
        if (failure.isEmpty()) {
            change(store);
            store.sync();
            failure = store.status() == QSettings::NoError ? makeSibling(path, checked) : "cannot write beside it";
        }
        if (failure.isEmpty())
            failure = moveOver(working, checked);
        if (failure.isEmpty())
            failure = checkWritten(checked, store.allKeys());
    }
    if (failure.isEmpty()) {
        takeOverFrom(path, checked);
        failure = moveOver(checked, path);
    }

    for (const QString& left : {copy, working, checked}) {
        if (!left.isEmpty())
            QFile::remove(left);
    }
    return failure;
}

/// The account folder for which a save into the path waits: one that a sign-in has loaded and that no opener has
/// opened since, while the save cannot be made in it. Empty when the save need not wait.
QString awaitedFor(const QString& path)
{
    const QString awaited = AccountFolder::awaitedHolding(path);
    if (awaited.isEmpty())
        return {};
    // One that an earlier sign-in made serves at once; one that is missing, or no longer the one opened there, waits.
    const QString known = AccountFolder::holding(path);
    const bool isThere = known.isEmpty() ? QFileInfo(awaited).isDir() : AccountFolder::isOwnPresent(known);
    return isThere ? QString() : awaited;
}

/// Saves, unless the account folder that holds the path is gone or another folder now.
Failure saveIfOwn(const QString& path, const Change& change)
{
    const QString accountFolder = AccountFolder::holding(path);
    if (!accountFolder.isEmpty() && !AccountFolder::isOwnPresent(accountFolder))
        return "its account folder " + accountFolder + " is gone or is another folder now, nothing is made there";
    Failure failure = changeWhole(path, accountFolder, change);
    // A folder that went while the file was saved may have taken the file along into another folder at its path.
    if (failure.isEmpty() && !accountFolder.isEmpty() && !AccountFolder::isOwnPresent(accountFolder)) {
        failure = "its account folder " + accountFolder + " went while it was saved, the save may not be in it";
        failure.isFileLeft = false;
    }
    return failure;
}

void tell(const QString& path, const Failure& failure)
{
    if (!failure.isEmpty() && !failure.isTold)
        VELMORA_LOG(Error) << "CModifyConfigFile: the settings of " << path << " are not saved, " << failure.why
                           << (failure.isFileLeft ? "; the file is left as it was" : "");
}

/// Carries out the kept saves whose account folder has been opened since, in their order. In the turn.
void saveKept()
{
    QList<KeptSave> stillKept;
    for (const KeptSave& kept : std::exchange(keptSaves, {})) {
        if (awaitedFor(kept.path).isEmpty())
            tell(kept.path, saveIfOwn(kept.path, kept.change));
        else
            stillKept.append(kept);
    }
    keptSaves = stillKept;
}

void save(const QString& file, int format, const Change& change)
{
    const QString path = fileOfStore(file, format);
    const std::lock_guard<RankedMutex> turn(savingTurn);
    saveKept();
    const QString awaited = awaitedFor(path);
    if (awaited.isEmpty())
        tell(path, saveIfOwn(path, change));
    else
        keptSaves.append({path, awaited, change});
}

/// Tells of each save still kept, which no opener will carry out now, and forgets it.
void dropKept()
{
    const std::lock_guard<RankedMutex> turn(savingTurn);
    for (const KeptSave& kept : std::exchange(keptSaves, {}))
        VELMORA_LOG(Error) << "CModifyConfigFile: the settings of " << kept.path
                           << " are not saved, no sign-in has opened its account folder " << kept.accountFolder;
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
    if (self == this)
        dropKept();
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

void CModifyConfigFile::carryOutKeptSaves()
{
    // Always: a save that is being kept at this moment is in the list once the turn is taken.
    if (CModifyConfigFile* const writer = instance())
        QMetaObject::invokeMethod(
            writer,
            [] {
                const std::lock_guard<RankedMutex> turn(savingTurn);
                saveKept();
            },
            Qt::QueuedConnection);
}

void CModifyConfigFile::slot_changeConfigValues(const QString& file, const QMap<QString, QVariant>& values, int format)
{
    save(file, format, [values](QSettings& store) {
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
    save(file, format, [key](QSettings& store) { store.remove(key); });
}
