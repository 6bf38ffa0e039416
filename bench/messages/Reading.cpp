#include "../Ratio.h"
#include "History.h"
#include "db/message/DBMessage.h"
#include "db/message/DBMsgRecord.h"
#include "db/message/MessageColumns.h"
#include "support/TestAccount.h"

#include <QSqlQuery>

namespace {

constexpr History kUsual{100'000, 50};
constexpr History kManyChats{100'000, 2000};
constexpr History kLongChat{100'000, 1};
constexpr History kShortChat{1000, 1};

constexpr int kRareMatches = 1 + (kUsual.messageCount - 1) / History::kRarity;
constexpr int kWindowSize = 20;
constexpr int kPageSize = 1000;

/// Times read(), which answers how many messages it got, in an account that holds the history. The account is filled
/// at its first use and kept for the run.
template <const History& Stored, int (*Read)(), int Expected>
void reading(benchmark::State& state)
{
    TestAccount account;
    account.openAccount(QString("reader-%1-%2").arg(Stored.messageCount).arg(Stored.chatCount));
    if (DBMessage::getAllMsgTableChatIds().isEmpty()) {
        for (int index = 0; index < Stored.batchCount(); ++index)
            DBMessage::saveMessage(Stored.batch(index));
    }

    Read(); // A new connection reads the schema first.
    for (auto _ : state) {
        if (Read() != Expected)
            qFatal("A read did not give %d messages", Expected);
    }
}

DBMessageSave bareTextMessage(const QSqlQuery& query)
{
    int column = 0;
    const auto next = [&] { return query.value(column++); };
    const auto readTexts = [&](std::initializer_list<QString*> fields) {
        for (QString* field : fields)
            *field = next().toString();
    };

    DBMessageSave m;
    readTexts({&m.id, &m.jid, &m.unique_jid, &m.sender, &m.time, &m.content, &m.true_content, &m.message_flag,
               &m.title_color});
    m.message_type = next().toInt();
    readTexts({&m.receivetime});
    m.readed = next().toInt();
    readTexts({&m.senderJid, &m.ztime, &m.msgStatus, &m.burnFlag, &m.messageid, &m.videoRotate, &m.type0Extension1});
    m.type0Number = next().toInt();
    readTexts({&m.type0Extension3, &m.atlist, &m.sequenceId, &m.picSubDir});
    m.bIsSecurity = next().toBool();
    return m;
}

/// Runs one SELECT on each chat's table in bare Qt SQL, and makes records of its rows.
int readBare(const QString& filter, const QVariantList& arguments)
{
    int count = 0;
    for (int chat = 0; chat < kUsual.chatCount; ++chat) {
        QSqlQuery query(DBMsgRecord::getThreadDatabase());
        query.setForwardOnly(true);
        query.prepare(MSG_SELECT_COLUMNS + "msgrecord_" + History::chatId(chat) + " WHERE readed != 3" + filter);
        for (const QVariant& argument : arguments)
            query.addBindValue(argument);
        query.exec();

        QList<DBMessageSave> messages;
        while (query.next())
            messages.append(bareTextMessage(query));
        count += messages.size();
    }
    return count;
}

int everyChat()
{
    int count = 0;
    for (int chat = 0; chat < kUsual.chatCount; ++chat)
        count += DBMessage::selectMessagesByJid("me", History::chatId(chat), 0, /*all*/ true).size();
    return count;
}

int everyChatBare()
{
    return readBare({}, {});
}

int rareWord()
{
    return DBMessage::searchAllMessages(History::kRareWord, 0).size();
}

int rareWordBare()
{
    const QString pattern = QString("%") + History::kRareWord + '%';
    return readBare(" AND (sender = ? OR true_content LIKE ? ESCAPE '!' OR extension1 LIKE ? ESCAPE '!')",
                    {History::kRareWord, pattern, pattern});
}

int newest()
{
    const QString chatId = History::chatId(0);
    const qint64 beyondAll = kLongChat.messageCount;
    return DBMessage::getLastMessageByJid(DBMessage::tableNameForChat(chatId), "me", chatId, beyondAll, kWindowSize, {},
                                          0, /*older*/ true)
        .size();
}

int lastPage()
{
    return DBMessage::getAllMessages(kManyChats.messageCount - kPageSize, /*all*/ false).size();
}

int everything()
{
    return DBMessage::getAllMessages(0, /*all*/ true).size();
}

const Ratio kRead("read", 1.2, reading<kUsual, everyChat, kUsual.messageCount>,
                  reading<kUsual, everyChatBare, kUsual.messageCount>);
const Ratio kSearch("search", 1.3, reading<kUsual, rareWord, kRareMatches>,
                    reading<kUsual, rareWordBare, kRareMatches>);
const Ratio kWindow("window", 1.5, reading<kLongChat, newest, kWindowSize>, reading<kShortChat, newest, kWindowSize>);
const Ratio kPageLast("page-last", 0.5, reading<kManyChats, lastPage, kPageSize>,
                      reading<kManyChats, everything, kManyChats.messageCount>);

} // namespace
