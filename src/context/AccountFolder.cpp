#include "context/AccountFolder.h"

#include "context/LockOrder.h"
#include "context/Log.h"
#include "context/ModifyConfigFileThread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

/// Which folder a path names: the file system, and the inode within it.
struct Identity
{
    quint64 fileSystem = 0;
    quint64 inode = 0;

    bool operator==(const Identity& other) const { return fileSystem == other.fileSystem && inode == other.inode; }
};

/// The identity of an open folder. False when it is no folder.
bool identify(int descriptor, Identity& identity)
{
    struct stat status = {};
    if (fstat(descriptor, &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    // A file system's own id outlives its device: a disk mounted again may come on another loop device.
    struct statvfs fileSystem = {};
    const bool hasOwnId = fstatvfs(descriptor, &fileSystem) == 0 && fileSystem.f_fsid != 0;
    identity = {hasOwnId ? quint64(fileSystem.f_fsid) : quint64(status.st_dev), quint64(status.st_ino)};
    return true;
}

/// A folder held open for as long as the object lives; -1 when there is none.
class OpenFolder
{
public:
    explicit OpenFolder(const QString& path)
        : m_descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    OpenFolder(int parent, const QByteArray& name)
        : m_descriptor(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW))
    {
    }
    ~OpenFolder()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Q_DISABLE_COPY_MOVE(OpenFolder)

    int descriptor() const { return m_descriptor; }

private:
    const int m_descriptor;
};

bool isBelow(const QString& path, const QString& folder)
{
    return path == folder || (path.startsWith(folder) && (folder.endsWith('/') || path.at(folder.size()) == '/'));
}

/// Held only to read or change the two below.
RankedMutex knownMutex{LockRank::AccountFolders, "the account folders"};
/// The folders opened in this process, by their clean path.
QMap<QString, Identity> known;
/// The folders of the accounts loaded since their last open.
QSet<QString> awaitedFolders;

/// The innermost of the folders that holds the path, or empty.
template <typename Folders>
QString innermostHolding(const Folders& folders, const QString& path)
{
    QString holder;
    for (const QString& folder : folders) {
        if (isBelow(path, folder) && folder.size() > holder.size())
            holder = folder;
    }
    return holder;
}

bool knownIdentity(const QString& folder, Identity& identity)
{
    const std::lock_guard<RankedMutex> lock(knownMutex);
    const auto found = known.constFind(folder);
    if (found == known.cend())
        return false;
    identity = *found;
    return true;
}

/// Whether the open folder is the account's own one at that path.
bool isOwn(const OpenFolder& open, const QString& folder)
{
    Identity own;
    Identity found;
    return open.descriptor() >= 0 && knownIdentity(folder, own) && identify(open.descriptor(), found) && found == own;
}

void tellGone(const QString& folder, const char* writer)
{
    VELMORA_LOG(Error) << writer << ": the account folder " << folder
                       << " is gone or is another folder now; nothing is written in it";
}

} // namespace

QString AccountFolder::cleaned(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void AccountFolder::opened(const QString& folder)
{
    const QString path = cleaned(folder);
    const OpenFolder open(path);
    Identity identity;
    if (open.descriptor() < 0 || !identify(open.descriptor(), identity)) {
        VELMORA_LOG(Error) << "AccountFolder: the account folder " << path << " that was opened is not there";
        return;
    }
    {
        const std::lock_guard<RankedMutex> lock(knownMutex);
        known.insert(path, identity);
        awaitedFolders.remove(path);
    }
    CModifyConfigFile::carryOutKeptSaves();
}

void AccountFolder::awaited(const QString& folder)
{
    const QString path = cleaned(folder);
    const std::lock_guard<RankedMutex> lock(knownMutex);
    awaitedFolders.insert(path);
}

QString AccountFolder::awaitedHolding(const QString& path)
{
    const QString clean = cleaned(path);
    const std::lock_guard<RankedMutex> lock(knownMutex);
    return innermostHolding(awaitedFolders, clean);
}

bool AccountFolder::isOwnPresent(const QString& folder)
{
    const QString path = cleaned(folder);
    return isOwn(OpenFolder(path), path);
}

QString AccountFolder::holding(const QString& path)
{
    const QString clean = cleaned(path);
    const std::lock_guard<RankedMutex> lock(knownMutex);
    // The innermost, should one account's folder lie within another's.
    return innermostHolding(known.keys(), clean);
}

bool AccountFolder::holdsAny(const QString& folder)
{
    const QString clean = cleaned(folder);
    const std::lock_guard<RankedMutex> lock(knownMutex);
    return std::any_of(known.keyBegin(), known.keyEnd(), [&](const QString& known) { return isBelow(known, clean); });
}

bool AccountFolder::mayWrite(const QString& path, const char* writer)
{
    const QString holder = holding(path);
    if (holder.isEmpty() || isOwnPresent(holder))
        return true;
    tellGone(holder, writer);
    return false;
}

bool AccountFolder::makeBelow(const QString& folder, const char* writer)
{
    const QString path = cleaned(folder);
    const QString holder = holding(path);
    if (holder.isEmpty())
        return QDir().mkpath(path);

    // Each step is taken from the folder before it, held open: a step that is gone is not made again by its path.
    auto open = std::make_unique<OpenFolder>(holder);
    if (!isOwn(*open, holder)) {
        tellGone(holder, writer);
        return false;
    }
    const QStringList steps = path.mid(holder.size()).split('/', Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        const QByteArray name = QFile::encodeName(step);
        if (::mkdirat(open->descriptor(), name.constData(), 0777) != 0 && errno != EEXIST) {
            VELMORA_LOG(Error) << writer << ": cannot make the folder " << path << ": "
                               << QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        auto next = std::make_unique<OpenFolder>(open->descriptor(), name);
        if (next->descriptor() < 0) {
            VELMORA_LOG(Error) << writer << ": cannot make the folder " << path << ": "
                               << QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        open = std::move(next);
    }
    return true;
}
