#pragma once

#include "records/DBFriendData.h"
#include "records/FriendData.h"
#include "records/MessageData.h"

#include <QMap>
#include <QStringList>
#include <QVector>

/// The recent chats in basicInfo.db, each with its last message, and the open sessions that make up the client's chat
/// list. A write answers whether it ran, also when the id has no row. Times are the caller's texts and are compared as
/// texts; "newest" is by the time of the last message.
class DBLatestFriend
{
public:
    // ---- Recent chats

    /// Updates or inserts each chat, in one transaction; one that fails is logged and skipped. The appkey is stored
    /// only with a new chat, and isTop never.
    static void batchSaveLatestFriend(const QList<DBFriendData>& listLatestData);
    /// Stores nothing for an unknown chat.
    static bool updateLatestMsg(const QString& strContactJid, const QString& strLastContent,
                                const QString& strLastTime);
    /// The own id is not used.
    static bool delLatestFriend(const QString& myjid, const QString& frdjid);
    /// Removes every recent chat, whatever the argument.
    static bool delAllLatestFriend(const QString& jid);

    /// A sort key for each chat of the last three calendar months, by id: 4294967295 less the time's seconds since
    /// 1970, so the newest has the smallest. A time that does not read gives "0".
    static QMap<QString, QString> getLatestSessionTime(bool bThreadConnection);
    /// Every id, newest first.
    static QStringList getLatestFriendJidList();
    /// The ids of the newest 50 chats, without notices and customer service; with type 1, without rooms too.
    static QStringList getLatestFriendJids(int nType);
    /// A page of ids, newest first, without notices, customer service and the given ones. It tells notices by other
    /// words than getLatestFriendJids does, and in either case.
    static QVector<QString> getLatestFriendJidsByPage(int nLimit, int nOffset, const QStringList& listExceptJid);
    /// A page of all chats, newest first, with the times cut to seconds.
    static QVector<DBFriendData> getLatestFriendByPage(int nLimit, int nOffset);
    /// The stored time is in time and in displayTime; a default record when there is no such chat.
    static DBFriendData getLatestFriendByJid(const QString& jid);
    /// Id, time and content of the chats whose id holds "c" or "C", by id.
    static QMap<QString, DBFriendData> getLatestFriendLikeC();
    /// A message with only its time and content.
    static MessageData getLatestFriendLastMsg(const QString& jid);

    /// The partners of personal chats whose nickname, pinyin, initials or account number holds the text, by id. With
    /// the empty text, the newest 1000 whom the roster knows as no friend of either kind.
    static QMap<QString, FriendData> searchLatestFriend(const QString& strText, bool bThreadConnection);
    /// Id, name and picture of the contacts and rooms whose name or pinyin holds the keyword, newest first. "_" is a
    /// wildcard; "%" is not.
    static QVector<DBFriendData> searchLatestFriendByName(const QString& strKeyword, const QStringList& listExceptJid);

    // ---- Open sessions (DBLatestFriendSessions.cpp)

    /// Updates or inserts each session, in one transaction; one that fails is skipped. issystemnotice and appkey are
    /// stored only with a new one.
    static void batchSaveUnCloseSession(const QList<DBFriendData>& listSessionData);
    /// Stores those of lastcontent, time and displayTime that are not empty; no list reads them back. False when an
    /// update failed, though the others still run, and when there was nothing to store.
    static bool batchUpdateUnCloseSessionMsg(const QList<DBFriendData>& listSessionData, bool bMainConnection);
    /// bIsServer is not used.
    static bool updateSessionTopStatus(const QString& strJID, bool bIsTop, bool bIsServer);
    /// An empty or null id takes the session out of its group.
    static bool updateSessionAttachGroup(const QString& strSessionJID, const QString& strGroupID);
    static bool updateServiceNumSessionIsFold(const QString& strJID, bool bIsFold);
    static bool deleteLocalSession(const QString& strJID);
    /// Removes every session and then, if that succeeded, every saved order.
    static bool deleteLocalAllSession();

    /// The order of a user's list is a text that only the caller understands.
    static bool saveUnCloseSessionListOrder(const QString& strUserID, const QString& strSessionListOrder);
    /// A null text until one is saved.
    static QString getUnCloseSessionListOrder(const QString& strUserID);

    // The lists have pinned sessions first, then the newest, with the time and content of their recent chats. All but
    // the main list leave out a session whose recent chat has no time.

    /// The main list: up to 1000 sessions that are neither folded, grouped nor excepted, and among them those of
    /// customer service whatever their flags, marked as such. Then come the entries of the session groups and the entry
    /// "InFoldServerNum", even when excepted; the latter may so come twice.
    static QList<DBFriendData> getUnCloseSessionData(const QStringList& listExceptJid);
    /// Those of the given sessions that are not folded.
    static QList<DBFriendData> getUnCloseSessionByJids(const QStringList& jids);
    /// The folded sessions of service accounts.
    static QList<DBFriendData> getFoldServiceNumSession();
    /// The sessions inside session groups, but for folded ones and those of customer service.
    static QList<DBFriendData> getGroupedUnCloseSession(const QStringList& listExceptJid);
    /// The newest session of each group, by group id; under "InFoldServerNum" instead when that session is folded.
    static QMap<QString, DBFriendData> getSessionGroupLatestMsg(const QStringList& listExceptJid);
    static QStringList getTopSessionJids();
};
