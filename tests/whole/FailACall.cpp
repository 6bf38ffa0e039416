// Opens a new account and carries out one operation with the preloaded shim of FailingCalls.h armed just before it
// begins, then prints "calls N": how many calls of the shim's kind the operation made. It logs into "ACCOUNT.log" in
// the home.
//
//     fail_a_call OPERATION ACCOUNT
//
// OPERATION is one of:
//   known-chat  500 messages into a chat whose table the account made when it was open before;
//   new-chats   500 messages into 50 chats that have no table yet, ten each;
//   sign-out    DB::closeAllDB while 500 messages of a known chat and 500 contacts wait in the workers' queues;
//   remade      10 contacts saved into a basicInfo.db that was removed while the account was open, which the save
//               makes anew; then "seeded N" as for first-rows;
//   opening     opening the account, and signing out again;
//   first-rows  the same, printing "seeded N" before the sign-out: how many of the first rows that a new account's
//               tables start with it finds then;
//   opening-a-message
//               opening the account, one message stored through the worker, and signing out again;
//   a-session   opening the account, a batch of each kind of the five workers, and signing out again.
// Each batch's rows carry the account's name: a message as its sender, a contact as its nickname.
#include "db/AgentDBManager.h"
#include "db/CAllUserInfoDB.h"
#include "db/DB.h"
#include "db/DuuDBManager.h"
#include "db/SessionDBManager.h"
#include "db/sql/Sql.h"
#include "db/workers/AgentDBOperateThread.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "db/workers/DuuDBOperateThread.h"
#include "db/workers/SessionDBOperateThread.h"
#include "support/FailingCalls.h"
#include "support/TestAccount.h"
#include "whole/Messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QSemaphore>

#include <cstdio>
#include <thread>

namespace {

constexpr int kBatchSize = 500;

QList<DBMessageSave> messagesOf(const QString& account, const QString& chat, int first, int count)
{
    QList<DBMessageSave> messages = numberedMessages(chat, first, count);
    for (DBMessageSave& message : messages)
        message.sender = account;
    return messages;
}

QList<DBMessageSave> inNewChats(const QString& account)
{
    QList<DBMessageSave> messages;
    for (int chat = 0; chat < 50; ++chat)
        messages += messagesOf(account, "new" + QString::number(chat), 0, kBatchSize / 50);
    return messages;
}

void await(QObject* worker)
{
    awaitWorker(worker);
}

/// How many of the five first rows that a new account's tables start with are there, as the library's connections
/// read them: each getter first writes what a failure left out.
int firstRowsThere()
{
    int count = 0;
    for (const char* table : {"cloudimgversion", "promotionimgversion", "dingmsglasttime", "myconcernjidlist"})
        count += sql::exists(DB::getDatabase(), QString("SELECT 1 FROM ") + table);
    return count + sql::exists(SessionDBManager::getDatabase(), "SELECT 1 FROM last_time");
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QString operation = application.arguments().at(1);
    const QString account = application.arguments().at(2);

    TestAccount host(account + ".log");
    DBMessageOperateThread* messages = nullptr;
    BasicInfoDBOperateThread* contacts = nullptr;
    const bool opens = operation == "opening" || operation == "first-rows" || operation == "opening-a-message" ||
                       operation == "a-session";
    if (opens) {
        host.signIn(account);
        failing_calls::arm();
        // As a host opens an account, whatever each opener answers.
        DB::openDB(account, host.baseFolder(), true);
        CAllUserInfoDB::openDB();
        SessionDBManager::openDB(account, host.baseFolder());
        DuuDBManager::openDB(account, host.baseFolder());
        AgentDBManager::openDB({}, account, host.baseFolder());
    } else {
        host.openAccount(account);
        messages = DBMessageOperateThread::instance();
        contacts = BasicInfoDBOperateThread::instance();
        messages->batchSaveMessage(messagesOf(account, "known", 0, 10));
        contacts->batchSaveFriendInfoList(numberedContacts("known", 10, account));
        await(messages);
        await(contacts);
        // Opened again, the connections read the file anew.
        DB::closeAllDB();
        host.openAccount(account);
        if (operation == "remade")
            QFile::remove(host.accountFile("basicInfo.db"));
        failing_calls::arm();
    }

    if (operation == "known-chat") {
        messages->batchSaveMessage(messagesOf(account, "known", 10, kBatchSize));
        await(messages);
    } else if (operation == "new-chats") {
        messages->batchSaveMessage(inNewChats(account));
        await(messages);
    } else if (operation == "sign-out") {
        failing_calls::disarm();
        WorkerGate gate;
        messages->batchSaveMessage(messagesOf(account, "known", 10, kBatchSize));
        contacts->batchSaveFriendInfoList(numberedContacts("queued", kBatchSize, account));
        failing_calls::arm();
        std::thread opener([&gate] { gate.open(); });
        DB::closeAllDB();
        opener.join();
    } else if (operation == "remade") {
        contacts->batchSaveFriendInfoList(numberedContacts("remade", 10, account));
        await(contacts);
        std::printf("seeded %d\n", firstRowsThere());
    } else if (operation == "first-rows") {
        std::printf("seeded %d\n", firstRowsThere());
    } else if (operation == "opening-a-message") {
        DBMessageOperateThread::instance()->batchSaveMessage(messagesOf(account, "chat", 0, 1));
        await(DBMessageOperateThread::instance());
    } else if (operation == "a-session") {
        DBMessageOperateThread::instance()->batchSaveMessage(messagesOf(account, "known", 0, kBatchSize));
        BasicInfoDBOperateThread::instance()->batchSaveFriendInfoList(numberedContacts("c", kBatchSize, account));
        QList<SessionData> sessions;
        for (int number = 0; number < 50; ++number)
            sessions.append(session("s" + QString::number(number)));
        SessionDBOperateThread::instance()->batchSaveSession(sessions, false);
        DuuDBOperateThread::instance()->saveDuuMsg(duu("d", account));
        AgentDBOperateThread::instance()->saveMessage(account, messagesOf(account, "customer", 0, 50));
        for (QObject* worker : allWorkers())
            await(worker);
    }
    if (opens)
        DB::closeAllDB();

    std::printf("calls %ld\n", failing_calls::disarm());
    host.logLines(); // Once they are in the file.
    return 0;
}
