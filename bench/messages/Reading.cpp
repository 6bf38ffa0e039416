/*
 * Measures reads of a stored message history through DBMessage, and sets them against the same
 * reads in bare Qt SQL or on the SQLite C API, or against another read through the library.
 * reading() fills an account once, then calls a read function in each round and ends the program
 * if the count is wrong. The bare reads share chatSelect() and bareTextMessage(), so they build
 * the same records from the same SELECT. Each Ratio at the end pairs two instantiations of
 * reading().
 */
#include "../Ratio.h"
#include "History.h"
#include "Sqlite.h"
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

// kLongChat and kShortChat must still hold this many messages after Ratio::scaled, since
// exactly<kWindowSize> accepts no shorter window.
constexpr int kWindowSize = 20;
constexpr int kPageSize = 1000;

/// How many messages a read of the stored history must give.
using Expected = int (*)(const History& stored);

int all(const History& stored)
{
    return stored.messageCount;
}

int rareMatches(const History& stored)
{
    // Rounds the quotient up for a count of at least one. With a rarity of 10, 20 messages give 1
    // + 19 / 10 = 2, and 21 give 3.
    return 1 + (stored.messageCount - 1) / History::kRarity;
}

template <int Count>
int exactly(const History&)
{
    return Count;
}

/// Counts read(), which answers how many messages it got, in an account that holds the history. The account is
/// filled at its first use and kept for the run.
template <const History& Full, int (*Read)(), Expected Wanted>
void reading(benchmark::State& state)
{
    const History stored{Ratio::scaled(Full.messageCount), Full.chatCount};
    TestAccount account;
    // The name carries both numbers, so readings of equal histories share one account and those of
    // other shapes never mix.
    account.openAccount(QString("reader-%1-%2").arg(stored.messageCount).arg(stored.chatCount));
    if (DBMessage::getAllMsgTableChatIds().isEmpty()) {
        for (int index = 0; index < stored.batchCount(); ++index)
            DBMessage::saveMessage(stored.batch(index));
    }

    Read(); // A new connection reads the schema first.
    for (auto _ : state) {
        state.PauseTiming();
        int got = 0;
        {
            // Counted ends with this block, before the check below.
            const Counted counted(state);
            got = Read();
        }
        if (got != Wanted(stored))
            qFatal("A read gave %d messages, not %d", got, Wanted(stored));
        state.ResumeTiming();
    }
}

/// A text message from the columns of MSG_SELECT_COLUMNS, read by text(column) and integer(column).
template <typename Columns>
DBMessageSave bareTextMessage(const Columns& row)
{
    // Runs on through all the reads below, so their order must be that of the selected columns:
    // texts at 0 to 8, message_type at 9, receivetime at 10, readed at 11, and so on to
    // bIsSecurity at 24.
    int column = 0;
    const auto readTexts = [&](std::initializer_list<QString*> fields) {
        for (QString* field : fields)
            *field = row.text(column++);
    };

    DBMessageSave m;
    readTexts({&m.id, &m.jid, &m.unique_jid, &m.sender, &m.time, &m.content, &m.true_content, &m.message_flag,
               &m.title_color});
    m.message_type = row.integer(column++);
    readTexts({&m.receivetime});
    m.readed = row.integer(column++);
    readTexts({&m.senderJid, &m.ztime, &m.msgStatus, &m.burnFlag, &m.messageid, &m.videoRotate, &m.type0Extension1});
    m.type0Number = row.integer(column++);
    readTexts({&m.type0Extension3, &m.atlist, &m.sequenceId, &m.picSubDir});
    m.bIsSecurity = row.integer(column++) != 0;
    return m;
}

// Gives a QSqlQuery the text() and integer() that SqliteStatement has, so one template reads both.
// It holds a reference, and the query must stand on a row.
struct QueryColumns
{
    QString text(int column) const { return query.value(column).toString(); }
    int integer(int column) const { return query.value(column).toInt(); }

    const QSqlQuery& query;
};

QString chatSelect(int chat, const QString& filter)
{
    // The filter goes straight into the WHERE clause, so it is either empty or starts with " AND".
    // Rows whose readed is NULL drop out too, as the comparison is then not true.
    return MSG_SELECT_COLUMNS + "msgrecord_" + History::chatId(chat) + " WHERE readed != 3" + filter;
}

/// Runs one SELECT on each chat's table in bare Qt SQL, and makes records of its rows.
int readBare(const QString& filter, const QStringList& arguments)
{
    int count = 0;
    // Walks the chats of kUsual, so the bare reads fit only readings of that history.
    for (int chat = 0; chat < kUsual.chatCount; ++chat) {
        QSqlQuery query(DBMsgRecord::getThreadDatabase());
        // Spares Qt from caching rows for moving backwards, which this loop never does.
        query.setForwardOnly(true);
        query.prepare(chatSelect(chat, filter));
        for (const QString& argument : arguments)
            query.addBindValue(argument);
        query.exec();

        QList<DBMessageSave> messages;
        while (query.next())
            messages.append(bareTextMessage(QueryColumns{query}));
        count += messages.size();
    }
    return count;
}

/// The same on the SQLite C API, on a copy of the file that the first call finds.
int readSqlite(const QString& filter, const QStringList& arguments)
{
    // reading() calls Read() once before its loop, so the copying falls outside the measured
    // rounds. By then the account is filled, and both SQLite readings use the same one.
    static const SqliteCopy copy(DBMsgRecord::getDatabase().databaseName());
    int count = 0;
    for (int chat = 0; chat < kUsual.chatCount; ++chat) {
        SqliteStatement select(copy.connection, chatSelect(chat, filter));
        for (int at = 0; at < arguments.size(); ++at)
            select.bind(at + 1, arguments[at]);

        QList<DBMessageSave> messages;
        while (select.step())
            messages.append(bareTextMessage(select));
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

int everyChatSqlite()
{
    return readSqlite({}, {});
}

int rareWord()
{
    return DBMessage::searchAllMessages(History::kRareWord, 0).size();
}

// Its three placeholders take the values of rareWordArguments() in order: the plain word for the
// sender, then the pattern for each LIKE.
const QString kRareWordFilter = " AND (sender = ? OR true_content LIKE ? ESCAPE '!' OR extension1 LIKE ? ESCAPE '!')";

QStringList rareWordArguments()
{
    const QString pattern = QString("%") + History::kRareWord + '%';
    return {History::kRareWord, pattern, pattern};
}

int rareWordBare()
{
    return readBare(kRareWordFilter, rareWordArguments());
}

int rareWordSqlite()
{
    return readSqlite(kRareWordFilter, rareWordArguments());
}

int newest()
{
    const QString chatId = History::chatId(0);
    // Taken from kLongChat for the short chat too, so both sides of kWindow make the same call.
    const qint64 beyondAll = kLongChat.messageCount;
    return DBMessage::getLastMessageByJid(DBMessage::tableNameForChat(chatId), "me", chatId, beyondAll, kWindowSize, {},
                                          0, /*older*/ true)
        .size();
}

int lastPage()
{
    // At 100,000 messages this starts at 99,000 and leaves exactly one page. The scaled count must
    // not fall below kPageSize.
    return DBMessage::getAllMessages(Ratio::scaled(kManyChats.messageCount) - kPageSize, /*all*/ false).size();
}

int everything()
{
    return DBMessage::getAllMessages(0, /*all*/ true).size();
}

const Ratio kRead("read", 1.2, reading<kUsual, everyChat, all>, reading<kUsual, everyChatBare, all>);
const Ratio kReadSqlite("read-sqlite", 1.2, reading<kUsual, everyChat, all>, reading<kUsual, everyChatSqlite, all>);
const Ratio kSearch("search", 1.3, reading<kUsual, rareWord, rareMatches>, reading<kUsual, rareWordBare, rareMatches>);
const Ratio kSearchSqlite("search-sqlite", 1.1, reading<kUsual, rareWord, rareMatches>,
                          reading<kUsual, rareWordSqlite, rareMatches>);
// Both sides make the same read, on chats that differ only in length, so the ratio shows what a
// longer chat costs.
const Ratio kWindow("window", 1.5, reading<kLongChat, newest, exactly<kWindowSize>>,
                    reading<kShortChat, newest, exactly<kWindowSize>>);
const Ratio kPageLast("page-last", 0.5, reading<kManyChats, lastPage, exactly<kPageSize>>,
                      reading<kManyChats, everything, all>);

} // namespace
