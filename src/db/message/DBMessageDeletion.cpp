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

template <typename... Arguments>
sql::Result markDeleted(const MessageTable& table, const QString& condition, const Arguments&... arguments)
{
    return table.update("readed = ?", condition, kReadedDeleted, arguments...);
}

/// Told by the error, since a probe that fails as well would pass for a missing table.
bool failedOnExistingTable(const sql::Result& result)
{
    return !result && !result.error().startsWith("no such table");
}

QString midnightOf(QDate day)
{
    return day.toString(Qt::ISODate) + " 00:00:00.000";
}

} // namespace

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
                                          : sql::arguments(getStartTimeBySelection(m_selection), endOfPeriods());
    }

    const auto [legacy, chat] = bothTables(DBMsgRecord::getThreadDatabase(), myjid, friendjid);
    markDeleted(legacy, selected, times);
    return markDeleted(chat, selected + " AND unique_jid = ?", times, friendjid);
}

bool DBMessage::delMessageByGroup(const QString& myjid, const QStringList& friendList)
{
    bool succeeded = true;
    for (const QString& chatId : friendList) {
        for (const MessageTable& table : bothTables(DBMsgRecord::getThreadDatabase(), myjid, chatId)) {
            if (failedOnExistingTable(markDeleted(table, kEveryRow)))
                succeeded = false;
        }
    }
    return succeeded;
}

void DBMessage::deleteLocalMessageByDbIds(const QString& myjid, const QString& friendjid, const QStringList& listDbId)
{
    for (const MessageTable& table : bothTables(DBMsgRecord::getThreadDatabase(), myjid, friendjid))
        table.remove("id IN " + sql::list(listDbId));
}

void DBMessage::deleteLocalMessages(const QString& myjid, const QString& friendjid, qint64 nStartSequence,
                                    qint64 nEndSequence)
{
    for (const MessageTable& table : bothTables(DBMsgRecord::getThreadDatabase(), myjid, friendjid))
        table.remove(kInSequenceRange, nStartSequence, nEndSequence);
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
