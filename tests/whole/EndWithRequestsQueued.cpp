// Queues batches for the account "me" through the message, basic-info and session workers, with a query between them,
// and ends at once, without waiting for the workers. Every row of a batch carries the run's name: a message as its
// sender, a contact as its nickname.
//
//     end_with_requests_queued RUN HOW
//
// HOW is "return" or "exit", with the context registered to the end, or "example", which closes the files and
// unregisters the context first, as the example host does, and then returns. With "no-application" it makes no
// application object, and saves one duu and one agent message from a thread of its own instead.
#include "db/workers/AgentDBOperateThread.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "db/workers/DuuDBOperateThread.h"
#include "db/workers/SessionDBOperateThread.h"
#include "support/TestAccount.h"
#include "whole/Messages.h"

#include <QCoreApplication>

#include <cstdlib>
#include <thread>

namespace {

constexpr int kBatches = 50;
constexpr int kBatchSize = 30;

void queueBatches(const QString& run)
{
    for (int batch = 0; batch < kBatches; ++batch) {
        const QString name = run + '-' + QString::number(batch);
        QList<DBMessageSave> messages = numberedMessages("chat", batch * kBatchSize, kBatchSize);
        QList<FriendData> contacts;
        for (DBMessageSave& message : messages) {
            message.id = message.messageid = name + '-' + message.id;
            message.sender = run;
            FriendData contact(message.id);
            contact.vcardInfo.nickname = run;
            contacts.append(contact);
        }
        DBMessageOperateThread::instance()->batchSaveMessage(messages);
        BasicInfoDBOperateThread::instance()->batchSaveFriendInfoList(contacts);
        BasicInfoDBOperateThread::instance()->getRoomMemberByJid("room");
        SessionDBOperateThread::instance()->saveUnreadSession(name);
    }
}

void saveWithoutAnApplication(const QString& run)
{
    TestAccount account;
    account.openAccount("me");
    std::thread([run] {
        DuuMsgData duu;
        duu.sessionId = run;
        duu.msgContent = run;
        DuuDBOperateThread::instance()->saveDuuMsg(duu);
        AgentDBOperateThread::instance()->saveMessage("me", numberedMessages("chat", 1, 1, run));
    }).join();
}

} // namespace

int main(int argc, char** argv)
{
    const QString run = QString::fromLocal8Bit(argv[1]);
    const QString how = QString::fromLocal8Bit(argv[2]);
    if (how == "no-application") {
        saveWithoutAnApplication(run);
        return EXIT_SUCCESS;
    }

    const QCoreApplication application(argc, argv);

    if (how == "example") {
        TestAccount account;
        account.openAccount("me");
        queueBatches(run);
        return EXIT_SUCCESS; // Closes every file and unregisters the context on the way.
    }

    // Kept for good, as a host keeps its context in a static object.
    static auto* const lastingAccount = new TestAccount;
    lastingAccount->openAccount("me");
    queueBatches(run);
    if (how == "exit")
        std::exit(EXIT_SUCCESS);
    return EXIT_SUCCESS;
}
