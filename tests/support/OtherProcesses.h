#pragma once

// What another program does to an account's files, for tests that need it.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

/// Another process that holds a file's write lock while it lives; an exclusive one keeps readers out too.
class WriteLock
{
public:
    explicit WriteLock(const QString& path, const QByteArray& mode = "IMMEDIATE")
    {
        m_holder.start("sqlite3", {"-batch", path});
        m_holder.write("BEGIN " + mode + "; SELECT 'locked';\n");
        m_isHeld = m_holder.waitForReadyRead() && m_holder.readLine().trimmed() == "locked";
    }
    ~WriteLock()
    {
        m_holder.closeWriteChannel();
        m_holder.waitForFinished();
    }

    bool isHeld() const { return m_isHeld; }

private:
    QProcess m_holder;
    bool m_isHeld = false;
};

/// A folder in which nothing can be made while it lives, so that SQLite cannot make a journal and every write fails.
/// Root ignores the permissions, so for root the folder is made immutable, where the file system allows it.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& path) : m_path(path)
    {
        if (geteuid() == 0)
            m_isImmutable = QProcess::execute("chattr", {"+i", path}) == 0;
        else
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);

        QFile probe(QDir(path).filePath("probe"));
        m_isInForce = !probe.open(QIODevice::WriteOnly);
        if (!m_isInForce)
            probe.remove();
    }
    ~ReadOnlyFolder()
    {
        if (m_isImmutable)
            QProcess::execute("chattr", {"-i", m_path});
        else
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    bool isInForce() const { return m_isInForce; }

private:
    QString m_path;
    bool m_isImmutable = false;
    bool m_isInForce = false;
};

/// A small file system mounted on a folder while it lives, so that what is written there meets a full disk. It needs
/// root; without, it is not in force.
class SmallFileSystem
{
public:
    SmallFileSystem(const QString& path, const QByteArray& size) : m_path(path)
    {
        QDir().mkpath(path);
        m_isInForce =
            geteuid() == 0 && QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", path}) == 0;
    }
    ~SmallFileSystem()
    {
        if (m_isInForce)
            QProcess::execute("umount", {"-l", m_path});
    }

    bool isInForce() const { return m_isInForce; }
    /// Gives it room, keeping what it holds.
    bool grow(const QByteArray& size) const
    {
        return QProcess::execute("mount", {"-o", "remount,size=" + size, m_path}) == 0;
    }

private:
    QString m_path;
    bool m_isInForce = false;
};
