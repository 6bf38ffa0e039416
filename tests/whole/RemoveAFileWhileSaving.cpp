// Opens a new account, arms the preloaded shim of FailingCalls.h (which may make each sync slow), and saves messages
// into localDataNew.db on a thread of its own, one message a save, timing each save. Meanwhile basicInfo.db is removed,
// and another thread writes a contact again and again until a read finds it in the file made anew. Then it prints:
//
//     overlapping N   how many saves ran while the contacts file was gone or being made anew
//     longest MS      the longest of those, in milliseconds
//     before MS       the longest save before the file was removed
//     remade MS       from the removal to the contact found in the file made anew
//     saves N         every save made: the messages 0 to N - 1 of the chat "saver"
//     calls N         the calls that the shim counted
//
// A step that does not come within its bound prints "failed: WHAT" and ends the child with 1. It logs into
// "ACCOUNT.log" in the home.
//
//     remove_a_file_while_saving ACCOUNT
#include "db/contacts/DBLocalFriend.h"
#include "db/message/DBMessage.h"
#include "support/FailingCalls.h"
#include "support/TestAccount.h"
#include "whole/Messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// How long the whole run may take, however loaded the machine.
constexpr auto kBound = std::chrono::seconds(60);
/// The saves made before the file is removed, and after its contact is found, so that the time of the removal lies
/// between two saves on each side.
constexpr int kSavesBefore = 3;
constexpr int kSavesAfter = 2;

struct Save
{
    Clock::time_point begun;
    Clock::time_point ended;

    long milliseconds() const
    {
        return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(ended - begun).count());
    }
};

/// Saves one message at a time on a thread of its own, from the moment that it is made until it is stopped.
class Saver
{
public:
    Saver() : m_thread([this] { run(); }) {}
    ~Saver() { stop(); }
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    /// Answers once `count` saves have ended, or false at the deadline.
    bool awaitSaves(std::size_t count, Clock::time_point deadline)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_ended.wait_until(lock, deadline, [&] { return m_saves.size() >= count; });
    }

    std::size_t savesSoFar()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_saves.size();
    }

    /// Lets the save that runs end, and answers every save.
    std::vector<Save> stop()
    {
        m_stopped = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_saves;
    }

private:
    void run()
    {
        for (int number = 0; !m_stopped; ++number) {
            Save save;
            save.begun = Clock::now();
            DBMessage::saveMessage(numberedMessages("saver", number, 1));
            save.ended = Clock::now();
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_saves.push_back(save);
            m_ended.notify_all();
        }
    }

    std::atomic<bool> m_stopped{false};
    std::mutex m_mutex;
    std::condition_variable m_ended;
    std::vector<Save> m_saves; // Guarded by m_mutex while the thread runs.
    std::thread m_thread;
};

/// Writes a contact, and reads it back, until the read finds it; answers when, or nothing at the deadline.
std::optional<Clock::time_point> storeAContact(Clock::time_point deadline)
{
    const QList<FriendData> contact = numberedContacts("remade", 1, "nickname");
    while (Clock::now() < deadline) {
        DBLocalFriend::batchSaveFriendInfoList(contact);
        if (DBLocalFriend::isExistFriend(contact.first().jid))
            return Clock::now();
        QThread::msleep(5); // Not to spin while the file is made anew.
    }
    return std::nullopt;
}

long millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
}

int failed(const char* what)
{
    std::printf("failed: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QString account = application.arguments().at(1);

    TestAccount host(account + ".log");
    host.openAccount(account);
    const QString contacts = host.accountFile("basicInfo.db");
    failing_calls::arm();

    const Clock::time_point deadline = Clock::now() + kBound;
    Saver saver;
    if (!saver.awaitSaves(kSavesBefore, deadline))
        return failed("the saver made no saves");

    const Clock::time_point removedAt = Clock::now();
    if (!QFile::remove(contacts))
        return failed("basicInfo.db could not be removed");
    QFile::remove(contacts + "-journal");
    std::future<std::optional<Clock::time_point>> stored = std::async(std::launch::async, storeAContact, deadline);
    const std::optional<Clock::time_point> remadeAt = stored.get();
    if (!remadeAt)
        return failed("no contact was stored in basicInfo.db made anew");
    if (!saver.awaitSaves(saver.savesSoFar() + kSavesAfter, deadline))
        return failed("the saver made no saves after basicInfo.db was made anew");
    const std::vector<Save> saves = saver.stop();

    long overlapping = 0;
    long longest = 0;
    long before = 0;
    for (const Save& save : saves) {
        if (save.ended <= removedAt) {
            before = std::max(before, save.milliseconds());
        } else if (save.begun < *remadeAt) {
            ++overlapping;
            longest = std::max(longest, save.milliseconds());
        }
    }
    std::printf("overlapping %ld\nlongest %ld\nbefore %ld\nremade %ld\nsaves %zu\n", overlapping, longest, before,
                millisecondsBetween(removedAt, *remadeAt), saves.size());
    std::printf("calls %ld\n", failing_calls::disarm());
    host.logLines(); // Once they are in the file.
    return 0;
}
