#pragma once

#include "db/message/DBMessage.h"
#include "db/message/DBMsgRecord.h"
#include "db/workers/DBMessageOperateThread.h"
#include "support/AccountFixture.h"

#include <QTime>

/// The ztime of a message's number.
inline QString stamp(int number)
{
    return "2024-05-10 " + QTime(10, 0).addSecs(number).toString("hh:mm:ss.zzz");
}

/// A text message with the id "bob7" and the messageid "m7", whose sequence number and time follow from the number.
inline DBMessageSave message(const QString& chatId, int number)
{
    DBMessageSave message;
    message.id = chatId + QString::number(number);
    message.unique_jid = chatId;
    message.messageid = 'm' + QString::number(number);
    message.sequenceId = QString::number(number);
    message.ztime = stamp(number);
    message.time = message.ztime.chopped(4);
    message.content = "hello";
    return message;
}

/// The ids with blanks between them.
template <typename Messages>
QString ids(const Messages& messages)
{
    QStringList ids;
    for (const DBMessageSave& message : messages)
        ids.append(message.id);
    return ids.join(' ');
}

class MessageFixture : public AccountFixture
{
protected:
    ~MessageFixture() override { awaitWorker(worker); }

    void save(const QList<DBMessageSave>& messages)
    {
        worker->batchSaveMessage(messages);
        awaitWorker(worker);
    }

    void save(const QString& chatId, const QList<int>& numbers)
    {
        QList<DBMessageSave> messages;
        for (const int number : numbers)
            messages.append(message(chatId, number));
        save(messages);
    }

    /// The messages as an older client stored them, with ids such as "old-bob7".
    void saveLegacy(const QString& chatId, const QList<int>& numbers)
    {
        for (const int number : numbers) {
            messageSql(
                QString("INSERT INTO msgrecord (id, jid, unique_jid, messageid, sequenceId, ztime, time, content, "
                        "message_type, readed) VALUES ('old-%1%2', 'me@im.example', 'me@im.example%1@im.example', "
                        "'m%2', %2, '%3', substr('%3', 1, 19), 'hello', 0, 0)")
                    .arg(chatId, QString::number(number), stamp(number)));
        }
    }

    /// Changes the row with an id such as "bob7" or "old-bob7"; the chat's id has three letters.
    void set(const QString& id, const QString& assignments)
    {
        const QString table = id.startsWith("old-") ? "msgrecord" : "msgrecord_" + id.left(3);
        messageSql("UPDATE " + table + " SET " + assignments + " WHERE id = '" + id + "'");
    }

    /// The rows of a SELECT with blanks between them, once the worker has done what was asked.
    QString stored(const QString& columnsFromTable)
    {
        awaitWorker(worker);
        return messageSql("SELECT " + columnsFromTable + " ORDER BY rowid").join(' ');
    }

    DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
};
