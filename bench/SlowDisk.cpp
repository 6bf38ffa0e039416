// Preloaded (LD_PRELOAD), makes the disk under SQLite's files slow, as a laptop's disk or a network home folder is:
// each sync of a database or journal file waits VELMORA_SYNC_DELAY_MS (30 by default) longer, and each positioned write
// VELMORA_WRITE_DELAY_MS (0 by default). Other files are left alone. It counts those syncs, for the process to ask
// velmora_slow_disk_syncs().
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <thread>
#include <unistd.h>

namespace {

int delayFrom(const char* variable, int fallback)
{
    const char* const value = std::getenv(variable);
    return value ? std::atoi(value) : fallback;
}

const int kSyncDelayMs = delayFrom("VELMORA_SYNC_DELAY_MS", 30);
const int kWriteDelayMs = delayFrom("VELMORA_WRITE_DELAY_MS", 0);

std::atomic<long> syncs{0};

bool isDatabaseFile(int fd)
{
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    return std::strstr(path, ".db") != nullptr;
}

void delay(int fd, int milliseconds)
{
    if (milliseconds > 0 && isDatabaseFile(fd))
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void slowSync(int fd)
{
    if (!isDatabaseFile(fd))
        return;
    ++syncs;
    std::this_thread::sleep_for(std::chrono::milliseconds(kSyncDelayMs));
}

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

long velmora_slow_disk_syncs()
{
    return syncs.load();
}

int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    slowSync(fd);
    return real(fd);
}

int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    slowSync(fd);
    return real(fd);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    delay(fd, kWriteDelayMs);
    return real(fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset)
{
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    delay(fd, kWriteDelayMs);
    return real(fd, buffer, count, offset);
}
}
