// Saves batches for the account "me" through the worker, and kills itself when the message file outgrows a size: that
// is in the middle of a commit, with a part of the batch written.
//
//     save_until_killed BATCH_SIZE FILE_SIZE
#include "db/workers/DBMessageOperateThread.h"
#include "support/TestAccount.h"

#include <QCoreApplication>

#include <csignal>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const int batchSize = application.arguments().at(1).toInt();
    const rlim_t fileSize = application.arguments().at(2).toULong();

    TestAccount account;
    account.openAccount("me");
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit limit{fileSize, fileSize};
    setrlimit(RLIMIT_FSIZE, &limit);

    // Each message takes more than a byte, so this goes well beyond the size.
    for (rlim_t number = 0; number < fileSize;) {
        QList<DBMessageSave> batch;
        const QString batchName = QString::number(number);
        while (batch.size() < batchSize) {
            DBMessageSave message;
            message.id = message.messageid = QString::number(number++);
            message.unique_jid = batch.size() % 2 == 0 ? "bob" : "new" + batchName;
            message.sender = batchName;
            message.content = QString(1000, 'x');
            batch.append(message);
        }
        DBMessageOperateThread::instance()->batchSaveMessage(batch);
        awaitWorker(DBMessageOperateThread::instance());
    }
}
