#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QThread>

#include <unistd.h>

/// A file system of its own, in an image file in the home, mounted at a folder as a removable or network disk is. Only
/// root mounts: whyNot() tells why it is not mounted. It never stays mounted after the test.
class LoopMount
{
public:
    explicit LoopMount(const QString& mountPoint) : m_image(QDir::home().filePath("disk.img")), m_mountPoint(mountPoint)
    {
        if (geteuid() != 0) {
            m_whyNot = "only root mounts a file system";
            return;
        }
        QDir().mkpath(m_mountPoint);
        m_below = everythingBelow(m_mountPoint);
        m_whyNot = run("truncate", {"-s", "32M", m_image});
        if (m_whyNot.isEmpty())
            m_whyNot = run("mkfs.ext4", {"-q", "-F", m_image});
        if (m_whyNot.isEmpty())
            mountAgain();
    }
    ~LoopMount()
    {
        // Lazily where something still holds it: it must not stay in the way of the next test.
        if (m_isMounted && !run("umount", {m_mountPoint}).isEmpty())
            run("umount", {"-l", m_mountPoint});
        QFile::remove(m_image);
    }
    Q_DISABLE_COPY_MOVE(LoopMount)

    bool isMounted() const { return m_isMounted; }
    QString whyNot() const { return m_whyNot; }

    /// Mounts the image at the folder, as it was before.
    bool mountAgain()
    {
        m_whyNot = run("mount", {"-o", "loop", m_image, m_mountPoint});
        m_isMounted = m_whyNot.isEmpty();
        return m_isMounted;
    }
    bool remount(bool isReadOnly)
    {
        m_whyNot = run("mount", {"-o", isReadOnly ? "remount,ro" : "remount,rw", m_mountPoint});
        return m_whyNot.isEmpty();
    }
    /// Takes the disk away at once, as a desktop does when it is pulled: open files stay open on it.
    bool detachLazily()
    {
        m_whyNot = run("umount", {"-l", m_mountPoint});
        m_isMounted = !m_whyNot.isEmpty();
        return !m_isMounted;
    }
    /// While the disk is away: what lies below the mount point that was not there before the disk was first mounted, a
    /// folder or file made in its absence. Earlier tests of the process may have left their own there.
    QStringList madeBelow() const
    {
        QStringList made;
        for (const QString& path : everythingBelow(m_mountPoint)) {
            if (!m_below.contains(path))
                made.append(path);
        }
        return made;
    }

    /// Waits until no file is open on the detached disk any more, so that its loop device is let go.
    bool isReleased()
    {
        const QDeadlineTimer deadline(10'000);
        while (!run("losetup", {"-j", m_image}, /*wantsOutput*/ true).isEmpty()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
        return true;
    }

private:
    static QStringList everythingBelow(const QString& folder)
    {
        QStringList all;
        QDirIterator walk(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (walk.hasNext())
            all.append(walk.next());
        return all;
    }

    /// Empty on success, otherwise what the program said; or what it printed, when that is wanted.
    static QString run(const QString& program, const QStringList& arguments, bool wantsOutput = false)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool finished = process.waitForFinished(30'000);
        const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
        if (wantsOutput)
            return output;
        if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return program + ": " + (output.isEmpty() ? process.errorString() : output);
        return {};
    }

    const QString m_image;
    const QString m_mountPoint;
    QString m_whyNot;
    QStringList m_below; ///< What lay below the mount point before the disk was first mounted.
    bool m_isMounted = false;
};
