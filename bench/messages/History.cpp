/*
 * Makes each message from its number alone, so a batch index gives the same messages every time
 * and no two batches share a number.
 */
#include "History.h"

#include <QDateTime>

namespace {

constexpr int kChatsInABatch = 50;
constexpr qint64 kFirstSecond = 1'700'000'000;

DBMessageSave textMessage(const QString& chatId, int number)
{
    DBMessageSave message;
    // Padded with zeros so that ids sorted as text keep the order of their numbers.
    message.id = QString::number(number).rightJustified(12, '0');
    message.messageid = "message-" + message.id;
    message.sequenceId = QString::number(number + 1);
    message.jid = "me";
    message.unique_jid = message.senderJid = chatId;
    message.sender = "Colleague " + chatId;
    message.time = QDateTime::fromSecsSinceEpoch(kFirstSecond + number, Qt::UTC).toString(Qt::ISODate);
    // The ISO text of a UTC time ends in Z; cutting that last character leaves the day, a space
    // and the time.
    message.time.replace('T', ' ').chop(1);
    message.receivetime = message.time;
    message.ztime = message.time + ".000";
    message.true_content = "The meeting moves to room " + message.sequenceId + "; 请带上季度报告 and the " +
                           (number % History::kRarity == 0 ? History::kRareWord : "projector");
    message.content = "<p>" + message.true_content + "</p>";
    message.message_flag = "chat";
    message.msgStatus = "receive";
    return message;
}

} // namespace

QString History::chatId(int chat)
{
    return "chat" + QString::number(chat);
}

QList<DBMessageSave> History::batch(int index) const
{
    QList<DBMessageSave> messages;
    for (int at = 0; at < kBatchSize; ++at) {
        // Each batch moves on by 50 chats and wraps: with 120 chats, batch 2 covers 100 to 119 and
        // then 0 to 29, ten messages each.
        const int chat = (index * kChatsInABatch + at % kChatsInABatch) % chatCount;
        messages.append(textMessage(chatId(chat), index * kBatchSize + at));
    }
    return messages;
}
