// Queues batches for the account "me" through the message, basic-info and session workers, with a query between them,
// and ends at once, without waiting for the workers. Every row of a batch carries the run's name: a message as its
// sender, a contact as its nickname.
//
//     end_with_requests_queued RUN HOW
//
// HOW is "return" or "exit", with the context registered to the end; "example" or "example-exit", which close the
// files and unregister the context first, as the example host does, and then return or call exit; "exit-elsewhere",
// where the main thread runs the event loop and another thread queues and calls exit; "second-application", which
// queues a third of the batches under one application object, destroys it, queues another third with none, and the
// rest under a second one, then waits for the workers. Each also saves one duu message for each batch, whose content is
// the run's name. With "no-application" it makes no application object, and saves one duu and one agent message from a
// thread of its own instead. With "never-an-application" it makes none either, queues kBatches message batches and as
// many contact batches, and ends the example's way, logging into "RUN.log" in the home. With "applications-in-turn" it
// makes and destroys kRounds application objects one after another, and after each has kThreads threads of its own
// save one message whose content is the run's name, all at the same moment, each on a connection opened anew.
#include "db/message/DBMessage.h"
#include "db/workers/AgentDBOperateThread.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "db/workers/DuuDBOperateThread.h"
#include "db/workers/SessionDBOperateThread.h"
#include "support/TestAccount.h"
#include "whole/Messages.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr int kBatches = 50;
constexpr int kBatchSize = 30;
constexpr int kRounds = 100;
constexpr int kThreads = 8;

void queueBatches(const QString& run, int first = 0, int end = kBatches)
{
    for (int batch = first; batch < end; ++batch) {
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
        DuuMsgData duu;
        duu.sessionId = name;
        duu.msgContent = run;
        DuuDBOperateThread::instance()->saveDuuMsg(duu);
    }
}

void waitFor(QObject* worker)
{
    if (worker->thread() == QThread::currentThread())
        QCoreApplication::sendPostedEvents(worker);
    else
        QMetaObject::invokeMethod(
            worker, [] {}, Qt::BlockingQueuedConnection);
}

int endElsewhere(int argc, char** argv, const QString& run)
{
    QCoreApplication application(argc, argv);
    static auto* const lastingAccount = new TestAccount;
    lastingAccount->openAccount("me");
    std::thread([run] {
        queueBatches(run);
        std::exit(EXIT_SUCCESS);
    }).detach();
    return application.exec();
}

int endAfterASecondApplication(int argc, char** argv, const QString& run)
{
    TestAccount account;
    {
        const QCoreApplication first(argc, argv);
        account.openAccount("me");
        queueBatches(run, 0, kBatches / 3);
    }
    queueBatches(run, kBatches / 3, 2 * kBatches / 3); // With no application object at all.
    const QCoreApplication second(argc, argv);
    queueBatches(run, 2 * kBatches / 3, kBatches);
    for (QObject* worker : allWorkers())
        waitFor(worker);
    return EXIT_SUCCESS;
}

/// The first lookups of Qt SQL's drivers since an application object's end, made by several threads at once.
int endApplicationsInTurn(int argc, char** argv, const QString& run)
{
    TestAccount account;
    for (int round = 0; round < kRounds; ++round) {
        {
            const QCoreApplication application(argc, argv);
            if (round == 0)
                account.openAccount("me");
        }
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int number = 0; number < kThreads; ++number)
            threads.emplace_back([&ready, &run, id = round * kThreads + number] {
                ++ready;
                while (ready < kThreads)
                    std::this_thread::yield();
                QList<DBMessageSave> message = numberedMessages("chat", id, 1, run);
                message[0].id = message[0].messageid = run + '-' + message[0].id;
                DBMessage::saveMessage(message);
            });
        for (std::thread& thread : threads)
            thread.join();
    }
    return EXIT_SUCCESS;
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

void queueWithoutAnApplication(const QString& run)
{
    TestAccount account(run + ".log");
    account.openAccount("me");
    for (int batch = 0; batch < kBatches; ++batch) {
        DBMessageOperateThread::instance()->batchSaveMessage(numberedMessages("chat", batch * kBatchSize, kBatchSize));
        BasicInfoDBOperateThread::instance()->batchSaveFriendInfoList(
            numberedContacts(QString::number(batch) + '-', kBatchSize, run));
    }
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
    if (how == "never-an-application") {
        queueWithoutAnApplication(run);
        return EXIT_SUCCESS;
    }

    if (how == "exit-elsewhere")
        return endElsewhere(argc, argv, run);
    if (how == "second-application")
        return endAfterASecondApplication(argc, argv, run);
    if (how == "applications-in-turn")
        return endApplicationsInTurn(argc, argv, run);

    const QCoreApplication application(argc, argv);

    if (how.startsWith("example")) {
        {
            TestAccount account;
            account.openAccount("me");
            queueBatches(run);
        } // Closes every file, ends the settings writer, and unregisters the context on the way.
        if (how == "example-exit")
            std::exit(EXIT_SUCCESS);
        return EXIT_SUCCESS;
    }

    // Kept for good, as a host keeps its context in a static object.
    static auto* const lastingAccount = new TestAccount;
    lastingAccount->openAccount("me");
    queueBatches(run);
    if (how == "exit")
        std::exit(EXIT_SUCCESS);
    return EXIT_SUCCESS;
}
