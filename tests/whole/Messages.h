#pragma once

#include "records/DBMessageSave.h"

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
