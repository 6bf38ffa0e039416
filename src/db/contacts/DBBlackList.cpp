/*
 * Stores blocked users as rows of friendsblacklist keyed by uid, and reads them back as whole
 * records or bare ids. Writing and paging share one ContactColumns choice, so the fields saved are
 * the fields read. Batches write on the thread's connection in one transaction; reads use
 * DB::getDatabase().
 */
#include "db/contacts/DBBlackList.h"

#include "db/DB.h"
#include "db/contacts/ContactColumns.h"
#include "db/sql/Sql.h"

namespace {

constexpr char kTable[] = "friendsblacklist";

const ContactColumns& columns()
{
    // Built on the first call and kept until the process ends, so the reference stays valid even
    // during static destruction.
    static const auto& kept =
        *new ContactColumns({"nickname", "accountno", "signature", "samllversion", "photoname", "companycode"});
    return kept;
}

} // namespace

void DBBlackList::saveBatchBlackList(const QList<FriendData>& datalist)
{
    sql::Transaction batch(DB::getThreadDatabase());
    sql::Statement blocked(batch, "SELECT 1 FROM friendsblacklist WHERE uid = ?");
    sql::Update update(batch, kTable);
    sql::Insert insert(batch, kTable);
    for (const FriendData& user : datalist) {
        if (user.jid.isEmpty())
            continue;

        const sql::Fields key{{"uid", user.jid}};
        // Asked afresh for each user, so an id that comes twice in the list is inserted first and
        // then updated; the later entry wins.
        if (blocked.exists(user.jid))
            update(key, columns().fields(user));
        else
            insert(key, columns().fields(user))
                .orLog("DBBlackList::saveBatchBlackList(),ERROR:保存黑名单失败.strUids=" + user.jid);
    }
    batch.commit();
}

bool DBBlackList::deleteBlackListById(const QStringList& strlistUids)
{
    sql::Transaction batch(DB::getThreadDatabase());
    sql::Statement remove(batch, "DELETE FROM friendsblacklist WHERE uid = ?");
    bool removedAll = true;
    // With &= the delete still runs for the remaining ids after one has failed.
    for (const QString& uid : strlistUids)
        removedAll &= remove(uid);
    // The commit stands first because && would skip it after a failed delete.
    return batch.commit() && removedAll;
}

QList<FriendData> DBBlackList::getBlackListByPage(int nLimit, int nOffset)
{
    const auto read = [](const sql::Row& row) { return columns().read(row); };
    // ContactColumns::read expects the id first, then the columns in selectList's order.
    return sql::rows(DB::getDatabase(), read,
                     "SELECT uid, " + columns().selectList("a") + " FROM friendsblacklist a LIMIT ? OFFSET ?", nLimit,
                     nOffset);
}

QSet<QString> DBBlackList::getBlackListUids()
{
    const QStringList uids = sql::texts(DB::getDatabase(), "SELECT uid FROM friendsblacklist");
    return {uids.begin(), uids.end()};
}
