#pragma once

#include "records/DBMessageSave.h"
#include "records/DuuMsgData.h"
#include "records/FriendData.h"
#include "records/SessionData.h"

#include <QList>

/// Messages of one chat with the ids first, first + 1 and so on.
inline QList<DBMessageSave> numberedMessages(const QString& chatId, int first, int count,
                                             const QString& content = "text")
{
    QList<DBMessageSave> messages;
    for (int number = first; number < first + count; ++number) {
        DBMessageSave message;
        message.id = message.messageid = message.sequenceId = QString::number(number);
        message.unique_jid = chatId;
        message.content = message.true_content = content;
        messages.append(message);
    }
    return messages;
}

/// Contacts whose ids are the prefix followed by 0, 1 and so on, each with the nickname.
inline QList<FriendData> numberedContacts(const QString& prefix, int count, const QString& nickname)
{
    QList<FriendData> contacts;
    for (int number = 0; number < count; ++number) {
        FriendData contact(prefix + QString::number(number));
        contact.vcardInfo.nickname = nickname;
        contacts.append(contact);
    }
    return contacts;
}

/// A session with nothing but its id.
inline SessionData session(const QString& id)
{
    SessionData data;
    data.sessionId = id;
    return data;
}

/// A duu message with nothing but its id and content.
inline DuuMsgData duu(const QString& id, const QString& content)
{
    DuuMsgData data;
    data.sessionId = id;
    data.msgContent = content;
    return data;
}
