/*
 * Reads and writes latestfriendnew, which has a row for each recent chat with its last message.
 * Writers build the message columns with lastMessageFields; readers of records share one SELECT
 * and the row functions that depend on its column order. Some lists filter ids in SQL and others
 * in isConversation, with different words. The searches also join the roster or the rooms, because
 * the chat rows hold no names.
 */
#include "db/contacts/DBLatestFriend.h"

#include "common/Stamps.h"
#include "context/CommonFun.h"
#include "context/Log.h"
#include "db/DB.h"
#include "db/Keyed.h"
#include "db/contacts/ContactColumns.h"
#include "db/sql/Sql.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

using sql::nullable;

namespace {

constexpr char kTable[] = "latestfriendnew";
// Its length, 19, also serves as the length of a stored time without milliseconds.
const QLatin1String kTimeInSeconds("yyyy-MM-dd hh:mm:ss");

constexpr int kSortKeyMonths = 3;
constexpr int kMostChatIds = 50;
constexpr int kTypeWithoutRooms = 1;
constexpr const char* kNoticeWords[] = {"system", "cnotify", "friend", "sysmsg", "lnotify"};

// readChat and readLastMessage address these columns by position, so a new one belongs at the end.
// The trailing space lets a clause be appended.
const QString kSelectChats =
    QStringLiteral("SELECT jid, time, lastcontent, issystemnotice, appkey, isTop FROM latestfriendnew ");

sql::Fields lastMessageFields(const QString& content, const QString& time)
{
    return {{"lastcontent", nullable(content)}, {"time", nullable(time)}, {"isLocalSession", true}};
}

DBFriendData readLastMessage(const sql::Row& row)
{
    DBFriendData chat;
    chat.jid = row.text(0);
    chat.time = row.text(1);
    chat.lastcontent = row.text(2);
    return chat;
}

DBFriendData readChat(const sql::Row& row)
{
    DBFriendData chat = readLastMessage(row);
    chat.issystemnotice = row.isOne(3);
    chat.appkey = row.text(4);
    chat.isTop = row.isOne(5);
    return chat;
}

// The text is cut to 19 characters, so milliseconds do not matter, and is read as local time. For
// 1700000000 seconds the key is 4294967295 - 1700000000 = 2594967295, and one second later it is
// 2594967294. The range check keeps the difference between 0 and 4294967295.
QString sortKey(const QString& storedTime)
{
    constexpr qint64 kLastSecond = std::numeric_limits<quint32>::max();
    const QDateTime time = QDateTime::fromString(storedTime.left(kTimeInSeconds.size()), kTimeInSeconds);
    const qint64 seconds = time.toSecsSinceEpoch();
    const bool fits = time.isValid() && seconds >= 0 && seconds <= kLastSecond;
    return QString::number(fits ? kLastSecond - seconds : 0);
}

// The words may stand anywhere in the id and are matched by case: an id with "friend" inside is
// left out, one with "Friend" is not. An empty id is no conversation either.
bool isConversation(const QString& jid)
{
    const auto isInId = [&](const char* word) { return jid.contains(QLatin1String(word)); };
    return !jid.isEmpty() && std::none_of(std::begin(kNoticeWords), std::end(kNoticeWords), isInId) &&
           !CommonFun::isCustomerServiceJid(jid);
}

} // namespace

void DBLatestFriend::batchSaveLatestFriend(const QList<DBFriendData>& listLatestData)
{
    sql::Transaction batch(DB::getThreadDatabase());
    sql::Upsert upsert(batch, kTable);
    for (const DBFriendData& chat : listLatestData) {
        sql::Fields fields = lastMessageFields(chat.lastcontent, chat.time);
        fields.emplace_back("issystemnotice", chat.issystemnotice);
        // The last list applies only when the row is inserted, so saving a known chat again keeps
        // its appkey and its pin.
        const sql::Result saved =
            upsert({{"jid", chat.jid}}, fields, /*insertOnly*/ {{"appkey", nullable(chat.appkey)}, {"isTop", false}});
        saved.orLogLine("DBLatestFriend::batchSaveLatestFriend,ERROR:" + saved.error());
    }
    batch.commit();
}

bool DBLatestFriend::updateLatestMsg(const QString& strContactJid, const QString& strLastContent,
                                     const QString& strLastTime)
{
    return sql::update(DB::getThreadDatabase(), kTable, {{"jid", strContactJid}},
                       lastMessageFields(strLastContent, strLastTime));
}

bool DBLatestFriend::delLatestFriend(const QString&, const QString& frdjid)
{
    return sql::run(DB::getThreadDatabase(), "DELETE FROM latestfriendnew WHERE jid = ?", frdjid);
}

bool DBLatestFriend::delAllLatestFriend(const QString&)
{
    return sql::run(DB::getThreadDatabase(), "DELETE FROM latestfriendnew");
}

QMap<QString, QString> DBLatestFriend::getLatestSessionTime(bool bThreadConnection)
{
    // The bound is compared as text with the stored times. On 2024-05-31, going back three months
    // gives 2024-02-29, as Qt shortens the day to fit the month. A stored "2024-02-29 00:00:00" is
    // shorter than the bound and sorts before it, so it is left out; so is a null time.
    const QString since = QDate::currentDate().addMonths(-kSortKeyMonths).toString(Qt::ISODate) + " 00:00:00.000";
    QMap<QString, QString> keys;
    const auto add = [&](const sql::Row& row) { keys.insert(row.text(0), sortKey(row.text(1))); };
    sql::forEach(DB::chooseDatabase(bThreadConnection), add,
                 "SELECT jid, time FROM latestfriendnew WHERE jid != '' AND time > ?", since);
    return keys;
}

QStringList DBLatestFriend::getLatestFriendJidList()
{
    return sql::texts(DB::getDatabase(), "SELECT jid FROM latestfriendnew ORDER BY time DESC");
}

QStringList DBLatestFriend::getLatestFriendJids(int nType)
{
    // There is no LIMIT here because the ids are filtered further below. A limit in the query
    // would count ids that are then dropped and return fewer than 50.
    QStringList jids =
        sql::texts(DB::getDatabase(), "SELECT jid FROM latestfriendnew WHERE issystemnotice = 0 ORDER BY time DESC");
    const auto isLeftOut = [&](const QString& jid) {
        return !isConversation(jid) || (nType == kTypeWithoutRooms && CommonFun::isGroupChatId(jid));
    };
    // remove_if keeps the order of the remaining ids, so the first 50 are still the newest.
    jids.erase(std::remove_if(jids.begin(), jids.end(), isLeftOut), jids.end());
    return jids.mid(0, kMostChatIds);
}

QVector<QString> DBLatestFriend::getLatestFriendJidsByPage(int nLimit, int nOffset, const QStringList& listExceptJid)
{
    // All filtering is done in SQL so that limit and offset count only the ids that are kept: 20
    // and 20 give the 21st to the 40th of them. SQLite's LIKE ignores the case of ASCII letters.
    const QString select = "SELECT jid FROM latestfriendnew WHERE issystemnotice = 0 AND jid NOT LIKE '%system%' "
                           "AND jid NOT LIKE '%cnotify%' AND jid NOT LIKE '%friend%' AND jid NOT LIKE '%KFCNL%' "
                           "AND jid NOT LIKE '%sysmsg%' AND jid NOT LIKE '%vroom%' AND jid NOT IN " +
                           sql::list(listExceptJid) + " ORDER BY time DESC LIMIT ? OFFSET ?";
    return sql::texts(DB::getDatabase(), select, nLimit, nOffset).toVector();
}

QVector<DBFriendData> DBLatestFriend::getLatestFriendByPage(int nLimit, int nOffset)
{
    const auto read = [](const sql::Row& row) {
        DBFriendData chat = readChat(row);
        // A time of exactly 19 characters already ends at the seconds and is left as it is.
        if (chat.time.size() != kTimeInSeconds.size())
            chat.time = stampWithoutMsecs(chat.time);
        return chat;
    };
    return sql::rows<QVector>(DB::getDatabase(), read, kSelectChats + "ORDER BY time DESC LIMIT ? OFFSET ?", nLimit,
                              nOffset);
}

DBFriendData DBLatestFriend::getLatestFriendByJid(const QString& jid)
{
    const auto read = [](const sql::Row& row) {
        DBFriendData chat = readChat(row);
        chat.displayTime = chat.time;
        return chat;
    };
    return sql::first(DB::getDatabase(), read, kSelectChats + "WHERE jid = ?", jid).value_or(DBFriendData());
}

QMap<QString, DBFriendData> DBLatestFriend::getLatestFriendLikeC()
{
    // readLastMessage takes only the first three of the selected columns, so the flags and the
    // appkey keep their defaults.
    return keyedBy(&DBFriendData::jid,
                   sql::rows(DB::getDatabase(), readLastMessage, kSelectChats + "WHERE jid LIKE '%c%'"));
}

MessageData DBLatestFriend::getLatestFriendLastMsg(const QString& jid)
{
    MessageData message;
    // Without a row for the id, the message is returned with its default values.
    if (const auto chat = sql::first(DB::getDatabase(), readLastMessage, kSelectChats + "WHERE jid = ?", jid)) {
        message.time = chat->time;
        message.content = chat->lastcontent;
    }
    return message;
}

QMap<QString, FriendData> DBLatestFriend::searchLatestFriend(const QString& strText, bool bThreadConnection)
{
    // Ends in "AND " so that either filter below can follow. Both filters test roster columns, and
    // a comparison with null is not true, so a chat without a roster entry is not found.
    const QString personal = "WHERE a.issystemnotice = 0 AND a.jid NOT LIKE 'KFCNL%' AND a.jid NOT LIKE 'of%' "
                             "AND a.jid NOT LIKE 'room%' AND ";
    // The result is a map ordered by id, so the sorting here only decides which 1000 chats are
    // kept.
    const QString filter =
        strText.isEmpty()
            ? "b.ismyfriend = 0 AND b.isoutsidefriend = 0 ORDER BY a.time DESC LIMIT 1000"
            : "(b.nickname LIKE ? OR b.namePY LIKE ? OR b.accountno LIKE ? OR b.firstNameLatterPY LIKE ?)";
    // The pattern is bound once for each placeholder: four times with a text, and not at all with
    // the empty one.
    return briefContacts(DB::chooseDatabase(bThreadConnection), kTable, personal + filter,
                         sql::repeated(sql::containing(strText), filter.count('?')));
}

QVector<DBFriendData> DBLatestFriend::searchLatestFriendByName(const QString& strKeyword,
                                                               const QStringList& listExceptJid)
{
    const auto read = [](const sql::Row& row) {
        DBFriendData chat;
        chat.jid = row.text(0);
        chat.displayname = row.text(1);
        chat.icon = row.text(2);
        return chat;
    };
    // The union gives contacts and rooms the same four columns, named after the first SELECT, so
    // one join serves both. UNION ALL keeps duplicates: an id found in both tables can come twice.
    // A chat known to neither is dropped.
    const QString select = "SELECT a.jid, b.nickname, b.photoname FROM latestfriendnew a JOIN "
                           "(SELECT jid, nickname, namePY, photoname FROM localfriendNew "
                           "UNION ALL SELECT roomJid, roomName, namePY, headImage FROM mucrecord) b ON a.jid = b.jid "
                           "WHERE a.issystemnotice = 0 AND a.jid NOT LIKE 'KFCNL%' "
                           "AND (b.nickname LIKE ? ESCAPE '/' OR b.namePY LIKE ? ESCAPE '/') AND a.jid NOT IN " +
                           sql::list(listExceptJid) + " ORDER BY a.time DESC";
    // The escape character must be the one that the ESCAPE clauses name. Escaping "%" makes a
    // keyword such as "50%" look for a real percent sign.
    const QString pattern = sql::containing(strKeyword, '/', "%");
    return sql::rows<QVector>(DB::getDatabase(), read, select, pattern, pattern);
}
