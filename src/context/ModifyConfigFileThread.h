#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QThread>
#include <QVariant>

/// Writes settings on a thread of its own, in the order in which any thread asked for them. The host creates it and
/// stores it in the context. The writes are queued calls, which Qt carries out only while an application object exists.
///
/// Each write replaces the file whole or not at all: one that fails, as on a full disk, is logged at ERROR and leaves
/// the file as it was, so that a later write keeps every key that the file holds. The caller is not told. Only a lock
/// file that cannot be made, or a folder that cannot be written, fails a write at once.
///
/// A queued write never holds up the writer's thread for another writer of the file, as another process: while that
/// writer holds the file's lock, the change is held, and the writer's thread tries again every 20 ms, saving all that
/// is held for the file in one save, in the order asked, before any later write of that file. Writes of other files
/// go on meanwhile. A write made at once waits for that lock itself, kLockWaitMs at most (see writeConfigValuesNow).
///
/// Every save takes the lock that Qt's settings take, `<name>.lock`, so that a settings object of the host that writes
/// the same file waits for it, and it for that one. A lock file is taken away only where nobody can hold it: one that
/// a save of this process could not remove, as when a fault cut it, which the process keeps open to know it again; or
/// a stale one, whose process is gone, under the file system's lock that every taker of a stale lock takes first.
/// The copies that a cut save of this process left beside its file are removed once a save of that folder takes its
/// lock again; and the next save of a file, in any process, removes every copy of it that a writer left which saves it
/// no more, as one killed in the middle, since a writer holds the file's lock for as long as its copies exist.
///
/// The writer never makes an account's folder (see AccountFolder). While the folder of an opened account is gone, or
/// another folder is at its path, a write into it fails and is logged. A write into the folder of an account that a
/// sign-in has loaded but none of its openers has opened yet, when that folder is missing (a new account) or not the
/// one opened before, is kept, and carried out once an opener has opened it, before any later write into it; one
/// still kept when the writer goes is logged.
///
/// With the format kIniFormat, `file` is an INI file in UTF-8; with any other it is a key of the system's own store.
class CModifyConfigFile : public QObject
{
    Q_OBJECT

public:
    static constexpr int kNativeFormat = 0;
    static constexpr int kIniFormat = 1;
    /// How long a write made at once, or the writer's end, waits for another writer's lock: 5 seconds.
    static constexpr int kLockWaitMs = 5000;

    CModifyConfigFile();
    /// Carries out the writes that are still queued, while there is an application object to deliver them; without
    /// one they are dropped. Then saves the changes held for another writer's lock as soon as it is free, waiting
    /// kLockWaitMs at most without holding up another thread's save; those still held then are told in one ERROR line.
    ~CModifyConfigFile() override;

    /// The first writer that the context has held, for as long as it exists; null while there is none.
    static CModifyConfigFile* instance();

    void changeConfigValue(const QString& file, const QString& key, const QVariant& value, int format);
    /// Opens the store once for all values. An empty key is skipped.
    void changeConfigValues(const QString& file, const QMap<QString, QVariant>& values, int format);
    /// The name of a group removes the whole group. The empty key removes nothing, and is logged at WARN.
    void removeConfigKey(const QString& file, const QString& key, int format);
    /// Writes on the calling thread, without regard to the queue, and returns once the values are in the file, or an
    /// ERROR line has told why not. The changes of the file that another writer's lock held go in first, in the same
    /// save. It waits for that lock in steps of 10 ms, kLockWaitMs at most, taking the process's saving turn only for
    /// each try, so that other saves go on between them. A lock whose process is gone is taken at once; a lock file
    /// that cannot be made, or a folder that cannot be written, fails it at once. Into the folder of an account that
    /// no opener has opened yet, the values are kept for the opener, as a queued write's are.
    void writeConfigValuesNow(const QString& file, const QMap<QString, QVariant>& values, int format);
    /// The same, with or without a writer: the library's own writes that are due at once go through it, so that every
    /// save of the process takes its turn.
    static void saveValuesNow(const QString& file, const QMap<QString, QVariant>& values, int format);

    /// Has the writes kept for an account folder carried out on the writer's thread, by those that may now. Told by
    /// AccountFolder once an opener has opened a folder; any thread.
    static void carryOutKeptSaves();

signals:
    void signal_changeConfigValue(const QString& file, const QString& key, QVariant value, int format);
    void signal_changeConfigValues(const QString& file, const QMap<QString, QVariant>& values, int format);
    void signal_removeConfigKey(const QString& file, const QString& key, int format);

public slots:
    void slot_changeConfigValue(const QString& file, const QString& key, QVariant value, int format);
    void slot_changeConfigValues(const QString& file, const QMap<QString, QVariant>& values, int format);
    void slot_removeConfigKey(const QString& file, const QString& key, int format);

private:
    // Posted to the writer's thread by name, so that the call carries nothing that the posting thread lets go of
    // while the writer's thread reads it: the writer is the event's receiver.
    /// Starts the timer of the next retry of the held changes.
    Q_INVOKABLE void planRetryHere();
    /// Tries the held changes again.
    Q_INVOKABLE void retryHeldHere();
    /// Carries out the kept saves whose account folder is open now.
    Q_INVOKABLE void carryOutKeptSavesHere();
    /// Ends the writer's thread.
    Q_INVOKABLE void quitHere();

    QThread m_thread;
};
