// The open sessions and their saved order.
#include "context/CommonFun.h"
#include "db/DB.h"
#include "db/Keyed.h"
#include "db/contacts/DBLatestFriend.h"
#include "db/sql/Sql.h"

namespace {

constexpr char kTable[] = "unclosesession";

/// The id of the entry that stands for all folded sessions.
constexpr char kFoldedEntry[] = "InFoldServerNum";

const QString kFromSessions = QStringLiteral(" FROM unclosesession a LEFT JOIN latestfriendnew b ON a.Jid = b.jid ");

bool updateSession(const QString& jid, const sql::Fields& fields)
{
    return sql::update(DB::getThreadDatabase(), kTable, {{"Jid", jid}}, fields);
}

QString selectSessions(const QString& condition)
{
    return "SELECT a.Jid, b.time, b.lastcontent, a.AttachGroupID, a.Issystemnotice, a.Appkey, a.IsTop, a.isFold, "
           "a.IsGroup" +
           kFromSessions + "WHERE " + condition + " ORDER BY a.IsTop DESC, b.time DESC";
}

QString except(const QStringList& jids)
{
    return " AND a.Jid NOT IN " + sql::list(jids);
}

DBFriendData readPreview(const sql::Row& row)
{
    DBFriendData session;
    session.jid = row.text(0);
    session.time = session.displayTime = row.text(1);
    session.lastcontent = row.text(2);
    session.attachGroupId = row.text(3);
    return session;
}

DBFriendData readSession(const sql::Row& row)
{
    DBFriendData session = readPreview(row);
    session.issystemnotice = row.isOne(4);
    session.appkey = row.text(5);
    session.isTop = row.isOne(6);
    session.isFold = row.isOne(7);
    session.isGroup = row.isOne(8);
    return session;
}

DBFriendData readMarkingCustomerService(const sql::Row& row)
{
    DBFriendData session = readSession(row);
    if (CommonFun::isCustomerServiceJid(session.jid)) {
        session.isCustomerService = true;
        session.customerServiceJid = session.jid;
        session.attachGroupId = QString();
    }
    return session;
}

QList<DBFriendData> sessionsWithMessage(const QString& condition)
{
    return sql::rows(DB::getDatabase(), readSession, selectSessions("b.time != '' AND " + condition));
}

} // namespace

void DBLatestFriend::batchSaveUnCloseSession(const QList<DBFriendData>& listSessionData)
{
    sql::Transaction batch(DB::getThreadDatabase());
    sql::Upsert upsert(batch, kTable);
    for (const DBFriendData& session : listSessionData) {
        upsert({{"Jid", session.jid}},
               {{"IsTop", session.isTop},
                {"isFold", session.isFold},
                {"AttachGroupID", session.attachGroupId},
                {"IsGroup", session.isGroup}},
               /*insertOnly*/ {{"Issystemnotice", session.issystemnotice}, {"Appkey", sql::nullable(session.appkey)}});
    }
    batch.commit();
}

bool DBLatestFriend::batchUpdateUnCloseSessionMsg(const QList<DBFriendData>& listSessionData, bool bMainConnection)
{
    sql::Transaction batch(DB::chooseDatabase(!bMainConnection));
    sql::Statement update(batch, "UPDATE unclosesession SET Lastcontent = IFNULL(NULLIF(?, ''), Lastcontent), "
                                 "Time = IFNULL(NULLIF(?, ''), Time), DisplayTime = IFNULL(NULLIF(?, ''), DisplayTime) "
                                 "WHERE Jid = ?");
    bool ranAny = false;
    bool updatedAll = true;
    for (const DBFriendData& session : listSessionData) {
        if (session.lastcontent.isEmpty() && session.time.isEmpty() && session.displayTime.isEmpty())
            continue;
        ranAny = true;
        updatedAll &= update(session.lastcontent, session.time, session.displayTime, session.jid);
    }
    return batch.commit() && ranAny && updatedAll;
}

bool DBLatestFriend::updateSessionTopStatus(const QString& strJID, bool bIsTop, bool)
{
    return updateSession(strJID, {{"IsTop", bIsTop}});
}

bool DBLatestFriend::updateSessionAttachGroup(const QString& strSessionJID, const QString& strGroupID)
{
    return updateSession(strSessionJID, {{"AttachGroupID", strGroupID}});
}

bool DBLatestFriend::updateServiceNumSessionIsFold(const QString& strJID, bool bIsFold)
{
    return updateSession(strJID, {{"isFold", bIsFold}});
}

bool DBLatestFriend::deleteLocalSession(const QString& strJID)
{
    return sql::run(DB::getThreadDatabase(), "DELETE FROM unclosesession WHERE Jid = ?", strJID);
}

bool DBLatestFriend::deleteLocalAllSession()
{
    sql::Transaction batch(DB::getThreadDatabase());
    return sql::run(batch, "DELETE FROM unclosesession") && sql::run(batch, "DELETE FROM unclosesessionorder") &&
           batch.commit();
}

bool DBLatestFriend::saveUnCloseSessionListOrder(const QString& strUserID, const QString& strSessionListOrder)
{
    // Not an upsert: a null order is '' in a new row, but NULL in an updated one.
    sql::Transaction save(DB::getThreadDatabase());
    sql::Result saved = sql::run(save, "UPDATE unclosesessionorder SET SessionOrderString = ? WHERE UserID = ?",
                                 sql::nullable(strSessionListOrder), strUserID);
    if (saved && saved.changedRows() == 0)
        saved = sql::insert(save, "unclosesessionorder",
                            {{"UserID", strUserID}, {"SessionOrderString", strSessionListOrder}});
    return saved && save.commit();
}

QString DBLatestFriend::getUnCloseSessionListOrder(const QString& strUserID)
{
    return sql::text(DB::getDatabase(), "SELECT SessionOrderString FROM unclosesessionorder WHERE UserID = ?",
                     strUserID);
}

QList<DBFriendData> DBLatestFriend::getUnCloseSessionData(const QStringList& listExceptJid)
{
    const QString sessions = selectSessions(
        "(a.Jid LIKE 'KFCNL%' OR (a.isFold = 0 AND a.AttachGroupID = '' AND a.IsGroup != 1))" + except(listExceptJid));
    const QString entries = "SELECT Jid, '', '', AttachGroupID, Issystemnotice, Appkey, IsTop, isFold, IsGroup "
                            "FROM unclosesession WHERE IsGroup = 1 OR Jid = ?";
    return sql::rows(DB::getDatabase(), readMarkingCustomerService,
                     "SELECT * FROM (" + sessions + " LIMIT 1000) UNION ALL " + entries, kFoldedEntry);
}

QList<DBFriendData> DBLatestFriend::getUnCloseSessionByJids(const QStringList& jids)
{
    return sessionsWithMessage("a.isFold = 0 AND a.Jid IN " + sql::list(jids));
}

QList<DBFriendData> DBLatestFriend::getFoldServiceNumSession()
{
    return sessionsWithMessage("a.isFold = 1 AND a.Issystemnotice = 1 AND a.Jid NOT LIKE 'KFCNL%'");
}

QList<DBFriendData> DBLatestFriend::getGroupedUnCloseSession(const QStringList& listExceptJid)
{
    return sessionsWithMessage("a.isFold = 0 AND a.AttachGroupID != '' AND a.Jid NOT LIKE 'KFCNL%'" +
                               except(listExceptJid));
}

QMap<QString, DBFriendData> DBLatestFriend::getSessionGroupLatestMsg(const QStringList& listExceptJid)
{
    const auto read = [](const sql::Row& row) {
        DBFriendData session = readPreview(row);
        if (row.isOne(4))
            session.attachGroupId = kFoldedEntry;
        return session;
    };
    // Beside a single MAX, SQLite takes the other columns from the row that holds the maximum.
    const QString select = "SELECT a.Jid, MAX(b.time), b.lastcontent, a.AttachGroupID, a.isFold" + kFromSessions +
                           "WHERE (a.AttachGroupID != '' OR a.isFold = 1) AND b.time != ''" + except(listExceptJid) +
                           " GROUP BY a.AttachGroupID";
    return keyedBy(&DBFriendData::attachGroupId, sql::rows(DB::getDatabase(), read, select));
}

QStringList DBLatestFriend::getTopSessionJids()
{
    return sql::texts(DB::getDatabase(), "SELECT Jid FROM unclosesession WHERE IsTop = 1 AND Jid != '' ORDER BY rowid");
}
