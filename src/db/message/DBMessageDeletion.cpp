#include "db/message/ChatTables.h"

#include <QDate>

#include <array>

namespace {

enum Selection { Everything, LastSevenDays, LastMonth, LastThreeMonths, GivenTimes };

constexpr char kEveryRow[] = "1";

/// Unprobed: a statement on a table that is missing fails and changes nothing.
std::array<MessageTable, 2> bothTables(const QSqlDatabase& db, const QString& ownId, const QString& chatId)
{
    return {legacyRows(db, ownId, chatId), chatTable(db, chatId)};
}

/// A chat without a table of its own, or a file without the legacy table, has nothing there to change.
template <typename... Arguments>
sql::Result markDeleted(const MessageTable& table, const QString& condition, const Arguments&... arguments)
{
    return table.update("readed = ?", condition, kReadedDeleted, arguments...).expecting(sql::Expected::MissingTable);
}

template <typename... Arguments>
void removeRows(const MessageTable& table, const QString& condition, const Arguments&... arguments)
{
    table.remove(condition, arguments...).expecting(sql::Expected::MissingTable);
}

QString midnightOf(QDate day)
{
    return day.toString(Qt::ISODate) + " 00:00:00.000";
}

} // namespace

// Each runs as one transaction, so that it waits for the lock once and is stored whole or not at all.

void DBMessage::delMessageByFrdAndId(const QString& strMyJid, const QString& strFrdJid, const QStringList& listId)
{
    sql::Transaction batch(DBMsgRecord::getThreadDatabase());
    for (const MessageTable& table : bothTables(batch, strMyJid, strFrdJid))
        markDeleted(table, "id IN " + sql::list(listId));
    batch.commit();
}

bool DBMessage::delMessageByFriend(const QString& myjid, const QString& friendjid, int m_selection,
                                   const QString& starttime, const QString& endtime)
{
    QString selected = kEveryRow;
    QVariantList times;
    if (m_selection != Everything) {
        selected = kInTimeRange;
        times = m_selection == GivenTimes ? sql::arguments(starttime, endtime)
                                          : sql::arguments(startOfPeriod(m_selection), endOfPeriods());
    }

    // The chat's table holds every spelling of the chat id that differs only in case, and shows them all.
    sql::Transaction batch(DBMsgRecord::getThreadDatabase());
    const auto [legacy, chat] = bothTables(batch, myjid, friendjid);
    markDeleted(legacy, selected, times);
    const bool markedInChat = markDeleted(chat, selected, times);
    return batch.commit() && markedInChat;
}

bool DBMessage::delMessageByGroup(const QString& myjid, const QStringList& friendList)
{
    sql::Transaction batch(DBMsgRecord::getThreadDatabase());
    for (const QString& chatId : friendList) {
        for (const MessageTable& table : bothTables(batch, myjid, chatId))
            markDeleted(table, kEveryRow);
    }
    return batch.commit();
}

void DBMessage::deleteLocalMessageByDbIds(const QString& myjid, const QString& friendjid, const QStringList& listDbId)
{
    sql::Transaction batch(DBMsgRecord::getThreadDatabase());
    for (const MessageTable& table : bothTables(batch, myjid, friendjid))
        removeRows(table, "id IN " + sql::list(listDbId));
    batch.commit();
}

void DBMessage::deleteLocalMessages(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                    qint64 nEndSequence)
{
    sql::Transaction batch(DBMsgRecord::getThreadDatabase());
    for (const MessageTable& table : bothTables(batch, myjid, friendjid))
        removeRows(table, kInSequenceRange, nStartSequence, nEndSequence);
    batch.commit();
}

QString DBMessage::getStartTimeBySelection(int selection)
{
    const QDate today = QDate::currentDate();
    switch (selection) {
    case LastSevenDays:
        return midnightOf(today.addDays(-7));
    case LastMonth:
        return midnightOf(today.addMonths(-1));
    case LastThreeMonths:
        return midnightOf(today.addMonths(-3));
    default:
        return {};
    }
}
