#pragma once

#include "records/DBMessageSave.h"

#include <QList>

/// Made-up text messages, dealt evenly to some chats. A batch holds messages of at most 50 of them.
struct History
{
    static constexpr int kBatchSize = 500;
    /// One message in kRarity holds the word.
    static constexpr char kRareWord[] = "zeppelin";
    static constexpr int kRarity = 9973;

    static QString chatId(int chat);

    int batchCount() const { return messageCount / kBatchSize; }
    QList<DBMessageSave> batch(int index) const;

    int messageCount;
    int chatCount;
};
