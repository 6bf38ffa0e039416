// What a file that awaits its path costs the other files: their saves and reads from three threads at once, while the
// message file's path is a link that leads round to itself, against the same work with every file sound.
#include "Ratio.h"
#include "db/DBConnectPool.h"
#include "db/DatabaseFile.h"
#include "db/OpenAccount.h"
#include "db/contacts/DBLocalFriend.h"
#include "db/message/DBMessage.h"
#include "db/sessions/DBSession.h"
#include "db/sql/Sql.h"
#include "support/TestAccount.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kContactSaves = 150;
constexpr int kSessionSaves = 150;
constexpr int kPoolReads = 8000;

enum class MessageFile { Sound, AwaitsItsPath };

FriendData contact(int number)
{
    FriendData saved("contact" + QString::number(number));
    saved.vcardInfo.nickname = "nickname" + QString::number(number);
    return saved;
}

SessionData session(int number)
{
    SessionData saved;
    saved.sessionId = "session" + QString::number(number);
    return saved;
}

/// Moves the message file away and leaves at its path a link to itself; a write then finds the move, and the file,
/// opened again, awaits its path.
void makeTheMessageFileAwaitItsPath(const TestAccount& account)
{
    const QString path = account.accountFile("localDataNew.db");
    if (!QFile::rename(path, path + ".away") || !QFile::link(path, path))
        qFatal("The message file could not be put out of reach");
    DBMessageSave message;
    message.id = message.messageid = message.sequenceId = "1";
    message.unique_jid = "chat";
    message.content = message.true_content = "text";
    DBMessage::saveMessage({message});
    DatabaseFile::upkeep();
    if (DatabaseFile::messages().awaitedFolder(OpenAccount::current()->period).isEmpty())
        qFatal("The message file does not await its path");
}

/// The other files' work, each part on a thread of its own, in milliseconds until the last part ends.
double otherFilesWork()
{
    QElapsedTimer timer;
    timer.start();
    std::vector<std::thread> threads;
    threads.emplace_back([] {
        for (int number = 0; number < kContactSaves; ++number)
            DBLocalFriend::batchSaveFriendInfoList({contact(number)});
    });
    threads.emplace_back([] {
        for (int number = 0; number < kSessionSaves; ++number)
            DBSession::batchSaveSession({session(number)}, /*bSaveRightNow*/ true);
    });
    threads.emplace_back([] {
        for (int read = 0; read < kPoolReads; ++read) {
            const int kind = read % 2 ? BasicInfoThread : SessionMrgThread;
            sql::exists(DBConnectPool::openConnection(kind), "SELECT 1 FROM sqlite_master WHERE name = ?", "none");
        }
    });
    for (std::thread& thread : threads)
        thread.join();
    return timer.nsecsElapsed() / 1e6;
}

template <MessageFile messageFile>
void otherFiles(benchmark::State& state)
{
    static int accounts = 0;
    for (auto _ : state) {
        // An account of its own each time: the link stays in the folder of the last.
        TestAccount account;
        account.openAccount("awaited" + QString::number(++accounts));
        if (messageFile == MessageFile::AwaitsItsPath)
            makeTheMessageFileAwaitItsPath(account);
        state.counters[Ratio::kCost] = otherFilesWork();
        const QStringList stored =
            queryFile(account.accountFile("basicInfo.db"), "SELECT count(*) FROM localfriendNew") +
            queryFile(account.accountFile("sessionManager.db"), "SELECT count(*) FROM message_session");
        if (stored != QStringList{QString::number(kContactSaves), QString::number(kSessionSaves)})
            state.SkipWithError("saves were lost");
    }
}

const Ratio kAwaitedPath("awaited-path", 1.1, otherFiles<MessageFile::AwaitsItsPath>, otherFiles<MessageFile::Sound>);

} // namespace
