// Saves batches for the account "me" through the message and the basic-info workers until it is killed. Every row of a
// batch carries the batch's name: a message as its sender, a contact as its nickname. Once both workers have stored a
// batch, its name is printed on a line of its own; the first line says that the saver is ready.
//
//     save_batches_until_killed RUN BATCH_SIZE
//
// The batches of run R are named "rRb0", "rRb1" and so on. The messages of a batch go in turn to the chats "chat0" and
// "chat1" and to a chat named like the batch, whose table the batch makes after its first two messages.
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "support/TestAccount.h"
#include "whole/Messages.h"

#include <QCoreApplication>

#include <cstdio>
#include <iterator>

namespace {

QList<DBMessageSave> messagesOf(const QString& batchName, int batchSize)
{
    const QString chats[] = {"chat0", "chat1", batchName};
    QList<DBMessageSave> messages;
    for (int number = 0; number < batchSize; ++number) {
        DBMessageSave message;
        message.id = message.messageid = batchName + '-' + QString::number(number);
        message.unique_jid = chats[number % std::size(chats)];
        message.sender = batchName;
        message.content = message.true_content = "text";
        messages.append(message);
    }
    return messages;
}

QList<FriendData> contactsOf(const QString& batchName, int batchSize)
{
    return numberedContacts(batchName + '-', batchSize, batchName);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QString run = application.arguments().at(1);
    const int batchSize = application.arguments().at(2).toInt();

    TestAccount account;
    account.openAccount("me");
    DBMessageOperateThread* const messages = DBMessageOperateThread::instance();
    BasicInfoDBOperateThread* const contacts = BasicInfoDBOperateThread::instance();
    for (int number = 0;; ++number) {
        const QString batchName = 'r' + run + 'b' + QString::number(number);
        messages->batchSaveMessage(messagesOf(batchName, batchSize));
        contacts->batchSaveFriendInfoList(contactsOf(batchName, batchSize));
        awaitWorker(messages);
        awaitWorker(contacts);
        // One write each, so that a kill never leaves half a name in the pipe.
        std::printf("%s\n", qPrintable(batchName));
        std::fflush(stdout);
    }
}
