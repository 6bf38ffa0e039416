#include "context/ModifyConfigFileThread.h"

#include "context/AccountFolder.h"
#include "context/CommonFun.h"
#include "context/LockOrder.h"
#include "context/Log.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::atomic<CModifyConfigFile*> knownWriter{nullptr};

/// How often a writer that is being destroyed looks whether the application object is still there.
constexpr unsigned long kApplicationCheckMs = 100;
/// How soon the changes that waited for another writer's lock are tried again. Its save takes some milliseconds.
constexpr int kRetryMs = 20;
/// The steps in which a save that must be done waits for another writer's lock.
constexpr unsigned long kLockStepMs = 10;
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
    /// Another writer holds the file's lock: the change waits for it, and is not told.
    static Failure lockHeld()
    {
        Failure failure;
        failure.isLockHeld = true;
        return failure;
    }

    bool isEmpty() const { return why.isEmpty() && !isTold && !isLockHeld; }

    QString why;
    bool isTold = false;
    bool isLockHeld = false;
    bool isFileLeft = true; ///< Whether the file is known to be as it was.
};

/// A save that waits for its account folder to be opened.
struct KeptSave
{
    QString path;
    QString accountFolder;
    Change change;
};

/// The changes of one file that wait for the lock that another writer holds, in the order asked.
struct HeldSave
{
    QString path;
    QList<Change> changes;
};

/// One save at a time in the process, so that the saves kept for an account folder, and the changes held for another
/// writer's lock, go before every later one of their file. Taken before the account folders' lock; a write made at
/// once lets go of it while it waits for another writer's lock.
RankedMutex savingTurn{LockRank::SettingsSave, "the settings save"};
QList<KeptSave> keptSaves;   ///< In the order asked. Guarded by savingTurn.
QList<HeldSave> heldSaves;   ///< One for each file, in the order in which the first of its changes waited. Ditto.
bool isRetryPlanned = false; ///< Whether a writer's thread is to try the held saves again. Guarded by savingTurn.
/// The copies that saves of this process made and that a fault may have left beside their file: each is removed,
/// with the files whose names begin with its own, once a save of a file in its folder takes its lock. Ditto.
QStringList copiesLeft;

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

/// The text of a lock file as Qt's settings write it, so that they tell it from a stale one: this process's id, its
/// program's name, the host, the machine and its boot.
QByteArray lockText()
{
    const QString program = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).fileName();
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program.toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() +
           '\n';
}

/// Whether a lock file's text, with its time, tells a lock that nobody holds any more, as Qt's settings judge it: one
/// of this host whose process is gone, or whose id another program has taken since, or one older than they let a
/// lock grow. A text that cannot be read, as one that its maker has yet to write, goes by the time alone.
bool isStale(const QByteArray& text, const QDateTime& modified)
{
    constexpr qint64 kStaleAfterMs = 30'000; // Qt's settings take a lock so old for stale.
    if (qAbs(modified.msecsTo(QDateTime::currentDateTimeUtc())) > kStaleAfterMs)
        return true;
    const QList<QByteArray> lines = text.split('\n');
    bool isNumber = false;
    const qint64 process = lines.value(0).toLongLong(&isNumber);
    if (lines.size() < 3 || !isNumber || process <= 0 || QString::fromUtf8(lines.at(2)) != QSysInfo::machineHostName())
        return false;
    if (::kill(pid_t(process), 0) != 0 && errno == ESRCH)
        return true;
    const QString program = QFileInfo(QFile::symLinkTarget(QString("/proc/%1/exe").arg(process))).fileName();
    return !program.isEmpty() && program != QString::fromUtf8(lines.at(1));
}

/// Whether the open file is the one at the path.
bool isAt(int descriptor, const QByteArray& path)
{
    struct stat open = {};
    struct stat named = {};
    return ::fstat(descriptor, &open) == 0 && ::stat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

/// The lock files that saves of this process made and could not remove, as when a fault cut the save, by path. Each
/// is held open, unlocked, so that no other file can take its inode while it is known: a file at the path with that
/// inode is certainly the one left. Guarded by savingTurn.
QMap<QString, int> locksLeft;

QString errorText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

/// The lock that the settings store takes on a file, held for one save: the file `<name>.lock`, made anew, with the
/// file system's lock on it where the file system keeps such locks. It is taken at once or not: another writer's
/// lock fails it with lockHeld(). A lock file is taken away only where it is certain that nobody holds it: one that a
/// save of this process left, or a stale one, each under its own lock, which every taker of Qt's settings takes before
/// it takes a lock file away.
class SaveLock
{
public:
    explicit SaveLock(const QString& path) : m_path(path + ".lock"), m_name(QFile::encodeName(m_path)) {}
    ~SaveLock() { release(); }
    Q_DISABLE_COPY_MOVE(SaveLock)

    /// Whether the lock file that is taken has the file system's lock on it too. Only then can nobody take it away
    /// while it is held: every taker of a stale lock file locks it first.
    bool isLockedAlone() const { return m_isLockedAlone; }

    Failure take()
    {
        // Once more after a lock file taken away: another writer may have made its own meanwhile.
        for (int attempt = 0; attempt < 2; ++attempt) {
            m_descriptor = ::open(m_name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_descriptor >= 0)
                return mark();
            if (errno != EEXIST)
                return "cannot make its lock file: " + errorText();
            if (Failure failure = takeAwayIfFree(); !failure.isEmpty())
                return failure;
        }
        return Failure::lockHeld();
    }

private:
    /// Locks the new lock file and writes what Qt's settings read in it.
    Failure mark()
    {
        // One left here before is gone, since the name was free: its inode is no longer to be kept.
        if (const auto left = locksLeft.find(m_path); left != locksLeft.end()) {
            ::close(*left);
            locksLeft.erase(left);
        }
        // Where the file system keeps no such locks, or a taker of stale locks has it for a moment, the file alone
        // keeps other writers out, as with Qt's settings.
        m_isLockedAlone = ::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0;
        const QByteArray text = lockText();
        if (::write(m_descriptor, text.constData(), size_t(text.size())) == text.size())
            return {};
        const Failure failure = "cannot write its lock file: " + errorText();
        release();
        return failure;
    }

    /// Takes the lock file at the path away where nobody holds it, and answers empty then; else lockHeld(), or why
    /// it could not be taken away.
    Failure takeAwayIfFree()
    {
        if (const auto left = locksLeft.find(m_path); left != locksLeft.end()) {
            const int descriptor = *left;
            // Under its lock, so that no taker of a stale lock can put its own at the path after the look.
            if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && isAt(descriptor, m_name))
                return takeAway(descriptor, "cannot take away the lock file that an earlier save left in its folder");
            // Taken away by another writer since, and another file at the path now, or that one's for a moment.
            ::flock(descriptor, LOCK_UN);
            if (!isAt(descriptor, m_name)) {
                ::close(descriptor);
                locksLeft.erase(left);
            } else {
                return Failure::lockHeld();
            }
        }
        return takeAwayStale();
    }

    /// Another writer's lock file, taken away once it is stale. Its text is read first, so that a lock that a writer is
    /// making at this moment is not locked in its way; and again under its lock, since it may be another file by then.
    Failure takeAwayStale()
    {
        QByteArray text;
        if (const Failure failure = readWhole(m_path, text); !failure.isEmpty())
            return Failure::lockHeld();
        if (!isStale(text, QFileInfo(m_path).lastModified()))
            return Failure::lockHeld();
        const int descriptor = ::open(m_name.constData(), O_RDWR | O_CLOEXEC);
        if (descriptor < 0)
            return errno == ENOENT ? Failure() : Failure::lockHeld();
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            ::close(descriptor);
            return Failure::lockHeld();
        }
        char buffer[512];
        const ssize_t size = ::pread(descriptor, buffer, sizeof buffer, 0);
        struct stat status = {};
        if (size >= 0 && ::fstat(descriptor, &status) == 0 &&
            isStale(QByteArray(buffer, int(size)), QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec, Qt::UTC)) &&
            isAt(descriptor, m_name))
            return takeAway(descriptor, "cannot take away a stale lock file");
        ::close(descriptor);
        return Failure::lockHeld();
    }

    /// Removes the lock file open here, which is at the path, under the lock that the caller has taken on it: every
    /// other taker of lock files locks it first, so it stays at the path until it is removed. Closes the file once it
    /// is gone.
    Failure takeAway(int descriptor, const char* whyNot)
    {
        const bool isLeft = locksLeft.value(m_path, -1) == descriptor;
        if (::unlink(m_name.constData()) != 0) {
            const Failure failure = QString(whyNot) + ": " + errorText();
            ::flock(descriptor, LOCK_UN);
            if (!isLeft)
                ::close(descriptor);
            return failure;
        }
        ::close(descriptor);
        locksLeft.remove(m_path);
        return {};
    }

    /// Removes the lock file, under its lock. One that cannot be removed, as when a fault cut the save, is kept open,
    /// unlocked, so that the next save knows it for its own.
    void release()
    {
        if (m_descriptor < 0)
            return;
        if (::unlink(m_name.constData()) == 0) {
            ::close(m_descriptor);
        } else {
            ::flock(m_descriptor, LOCK_UN);
            locksLeft.insert(m_path, m_descriptor);
        }
        m_descriptor = -1;
    }

    const QString m_path;
    const QByteArray m_name;
    int m_descriptor = -1;
    bool m_isLockedAlone = false;
};

/// Whether a name of the file's folder is one that a save of the file makes beside it: a copy, "<name>.saving." and
/// the six letters or digits that a temporary file is given, or a name that the settings store makes beside a copy,
/// with ".lock" or with a dot and six more such characters after it. A file whose name only begins so is another's.
bool isCopyOf(const QString& fileName, const QString& name)
{
    constexpr int kRandomLength = 6;
    const auto isRandomAt = [&name](int from) {
        for (int index = from; index < from + kRandomLength; ++index) {
            const QChar character = name.at(index);
            if (character.unicode() > 0x7f || !character.isLetterOrNumber())
                return false;
        }
        return true;
    };
    const QString copyPrefix = fileName + ".saving.";
    const int end = copyPrefix.size() + kRandomLength;
    if (!name.startsWith(copyPrefix) || name.size() < end || !isRandomAt(copyPrefix.size()))
        return false;
    const QStringRef rest = name.midRef(end);
    return rest.isEmpty() || rest == QLatin1String(".lock") ||
           (rest.size() == kRandomLength + 1 && rest.startsWith('.') && isRandomAt(end + 1));
}

/// Removes what writers that are gone left beside files of the folder. The copies that earlier saves of this process
/// left beside any of its files go, with what was made beside each under names that begin with its own (the lock of
/// the settings store, its own copies): those names are this process's alone, since each copy was made anew. Every
/// copy of the file itself goes too, whichever process made it, when the caller holds the file's lock with the file
/// system's lock on it: a writer holds that lock for as long as its copies exist, and nobody takes it away from a
/// writer that holds the file system's lock on it, so each copy there is one that a writer left that is saving no
/// more. In the turn, holding the lock of a file of the folder, so that the folder serves.
void removeCopiesLeftIn(const QString& folder, const QString& fileOfLockHeldAlone)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList stillLeft;
    for (const QString& copy : std::exchange(copiesLeft, {})) {
        const QFileInfo info(copy);
        if (info.absolutePath() != folder) {
            stillLeft.append(copy);
            continue;
        }
        bool isRemoved = true;
        for (const QString& name : names) {
            if (name == info.fileName() || name.startsWith(info.fileName() + '.'))
                isRemoved = QFile::remove(folder + '/' + name) && isRemoved;
        }
        if (!isRemoved)
            stillLeft.append(copy);
    }
    copiesLeft = stillLeft;
    if (fileOfLockHeldAlone.isEmpty())
        return;
    for (const QString& name : names) {
        if (isCopyOf(fileOfLockHeldAlone, name))
            QFile::remove(folder + '/' + name);
    }
}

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
    const QFileInfo info(path);
    removeCopiesLeftIn(info.absolutePath(), lock.isLockedAlone() ? info.fileName() : QString());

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
        if (left.isEmpty())
            continue;
        QFile::remove(left);
        // A fault that cut the save, as a disk that goes, may have left the copy, or the store's lock beside it.
        if (!failure.isEmpty())
            copiesLeft.append(left);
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

/// The changes one after the other, as one.
Change inOrder(const QList<Change>& changes)
{
    return [changes](QSettings& store) {
        for (const Change& change : changes)
            change(store);
    };
}

int heldIndexOf(const QString& path)
{
    for (int index = 0; index < heldSaves.size(); ++index) {
        if (heldSaves.at(index).path == path)
            return index;
    }
    return -1;
}

/// What a save does with its changes while another writer's lock keeps them out.
enum class WhileLocked {
    Hold, ///< Hold them, after those of the file held before, for the writer's thread to try again.
    Leave ///< Leave them to the caller, which tries again itself; those held before stay held.
};

/// Saves the changes of a file after those of it that wait for another writer's lock, all in one save, with every
/// rule of a fresh save: while the file's account folder is awaited, they are all kept for its opener instead, in
/// their order. Answers lockHeld() while another writer's lock keeps them out, else the failure, which is told. In the
/// turn.
Failure saveAfterHeld(const QString& path, QList<Change> changes, WhileLocked whileLocked)
{
    const int held = heldIndexOf(path);
    if (held >= 0)
        changes = heldSaves.at(held).changes + changes;
    if (const QString awaited = awaitedFor(path); !awaited.isEmpty()) {
        if (held >= 0)
            heldSaves.removeAt(held);
        keptSaves.append({path, awaited, inOrder(changes)});
        return Failure::told();
    }
    const Failure failure = saveIfOwn(path, inOrder(changes));
    if (failure.isLockHeld) {
        if (whileLocked == WhileLocked::Leave)
            return failure;
        if (held >= 0)
            heldSaves[held].changes = changes;
        else
            heldSaves.append({path, changes});
        return failure;
    }
    if (held >= 0)
        heldSaves.removeAt(held);
    tell(path, failure);
    return failure;
}

/// Tries each file's held changes again, in one save each. In the turn.
void saveHeld()
{
    for (const HeldSave& held : std::exchange(heldSaves, {}))
        saveAfterHeld(held.path, held.changes, WhileLocked::Hold);
}

/// Carries out the kept saves whose account folder has been opened since, in their order. In the turn.
void saveKept()
{
    QList<KeptSave> stillKept;
    for (const KeptSave& kept : std::exchange(keptSaves, {})) {
        if (awaitedFor(kept.path).isEmpty())
            saveAfterHeld(kept.path, {kept.change}, WhileLocked::Hold);
        else
            stillKept.append(kept);
    }
    keptSaves = stillKept + keptSaves;
}

/// Has the writer's thread try the held changes again soon, once for all. In the turn. Without a writer they wait
/// for the next save.
void planRetry(CModifyConfigFile* writer)
{
    if (heldSaves.isEmpty() || isRetryPlanned || !writer)
        return;
    isRetryPlanned = true;
    // The timer is started on the writer's thread, which the caller of an immediate write may not be.
    QMetaObject::invokeMethod(writer, "planRetryHere", Qt::QueuedConnection);
}

/// A queued save, on the writer's thread: another writer's lock holds it for a later try.
void saveQueued(CModifyConfigFile* writer, const QString& file, int format, const Change& change)
{
    const QString path = fileOfStore(file, format);
    const std::lock_guard<RankedMutex> turn(savingTurn);
    saveKept();
    saveAfterHeld(path, {change}, WhileLocked::Hold);
    planRetry(writer);
}

/// A save made at once on the calling thread, after the changes of the file that are held: it returns once they are
/// all in the file, or told. It waits for another writer's lock in steps of kLockStepMs, kLockWaitMs at most, without
/// the turn between its tries, so that the writer's thread and other callers save meanwhile.
void saveNow(const QString& file, int format, const Change& change)
{
    const QString path = fileOfStore(file, format);
    const QDeadlineTimer deadline(CModifyConfigFile::kLockWaitMs);
    std::unique_lock<RankedMutex> turn(savingTurn);
    for (;;) {
        saveKept();
        if (!saveAfterHeld(path, {change}, WhileLocked::Leave).isLockHeld)
            break;
        if (deadline.hasExpired()) {
            tell(path, "another writer held its lock past " + QString::number(CModifyConfigFile::kLockWaitMs) + " ms");
            break;
        }
        turn.unlock();
        QThread::msleep(kLockStepMs);
        turn.lock();
    }
    planRetry(CModifyConfigFile::instance());
}

/// Tells of each save still kept, which no opener will carry out now, and forgets it.
void dropKept()
{
    const std::lock_guard<RankedMutex> turn(savingTurn);
    for (const KeptSave& kept : std::exchange(keptSaves, {}))
        VELMORA_LOG(Error) << "CModifyConfigFile: the settings of " << kept.path
                           << " are not saved, no sign-in has opened its account folder " << kept.accountFolder;
}

/// Saves the held changes once the other writers let go of their locks, waiting for them kLockWaitMs at most, without
/// the turn; tells those still held then in one line, and forgets them.
void saveHeldBeforeTheEnd()
{
    const QDeadlineTimer deadline(CModifyConfigFile::kLockWaitMs);
    std::unique_lock<RankedMutex> turn(savingTurn);
    isRetryPlanned = false;
    saveHeld();
    while (!heldSaves.isEmpty() && !deadline.hasExpired()) {
        turn.unlock();
        QThread::msleep(kLockStepMs);
        turn.lock();
        saveHeld();
    }
    QStringList paths;
    for (const HeldSave& held : std::exchange(heldSaves, {}))
        paths.append(held.path);
    if (!paths.isEmpty())
        VELMORA_LOG(Error) << "CModifyConfigFile: the settings of " << paths.join(", ")
                           << " are not saved, another writer held the lock past " << CModifyConfigFile::kLockWaitMs
                           << " ms as the settings writer went; the file is left as it was";
}

/// Sets every value whose key is not empty.
Change settingValues(const QMap<QString, QVariant>& values)
{
    return [values](QSettings& store) {
        for (auto entry = values.begin(); entry != values.end(); ++entry) {
            if (!entry.key().isEmpty())
                store.setValue(entry.key(), entry.value());
        }
    };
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
        QMetaObject::invokeMethod(this, "quitHere", Qt::QueuedConnection);
    else
        m_thread.quit();
    while (!m_thread.wait(kApplicationCheckMs)) {
        if (!QCoreApplication::instance())
            m_thread.quit();
    }
    if (self == this)
        dropKept();
    saveHeldBeforeTheEnd();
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
    saveValuesNow(file, values, format);
}

void CModifyConfigFile::saveValuesNow(const QString& file, const QMap<QString, QVariant>& values, int format)
{
    saveNow(file, normalised(format), settingValues(values));
}

void CModifyConfigFile::slot_changeConfigValue(const QString& file, const QString& key, QVariant value, int format)
{
    slot_changeConfigValues(file, {{key, value}}, format);
}

void CModifyConfigFile::carryOutKeptSaves()
{
    // Always: a save that is being kept at this moment is in the list once the turn is taken.
    if (CModifyConfigFile* const writer = instance())
        QMetaObject::invokeMethod(writer, "carryOutKeptSavesHere", Qt::QueuedConnection);
}

void CModifyConfigFile::carryOutKeptSavesHere()
{
    const std::lock_guard<RankedMutex> turn(savingTurn);
    saveKept();
    planRetry(this);
}

void CModifyConfigFile::planRetryHere()
{
    QTimer::singleShot(kRetryMs, this, &CModifyConfigFile::retryHeldHere);
}

void CModifyConfigFile::retryHeldHere()
{
    const std::lock_guard<RankedMutex> turn(savingTurn);
    isRetryPlanned = false;
    saveHeld();
    planRetry(this);
}

void CModifyConfigFile::quitHere()
{
    m_thread.quit();
}

void CModifyConfigFile::slot_changeConfigValues(const QString& file, const QMap<QString, QVariant>& values, int format)
{
    saveQueued(this, file, format, settingValues(values));
}

void CModifyConfigFile::slot_removeConfigKey(const QString& file, const QString& key, int format)
{
    // To the store the empty key is every key.
    if (key.isEmpty()) {
        VELMORA_LOG(Warn) << "CModifyConfigFile: the empty key of " << file << " is not removed";
        return;
    }
    saveQueued(this, file, format, [key](QSettings& store) { store.remove(key); });
}
