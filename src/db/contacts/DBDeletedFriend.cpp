/*
 * Keeps a table of bare ids; names and pictures are looked up in the roster on reading.
 */
#include "db/contacts/DBDeletedFriend.h"

#include "db/DB.h"
#include "db/contacts/ContactColumns.h"
#include "db/sql/Sql.h"

bool DBDeletedFriend::saveDeletedFriend(const QString& jid)
{
    // Saving an id twice is an expected outcome, though the answer is still false.
    return sql::run(DB::getThreadDatabase(), "INSERT INTO deletedfriendnew (jid) VALUES (?)", jid)
        .expecting(sql::Expected::DuplicateKey);
}

bool DBDeletedFriend::deleteFromTable(const QString&, const QString& frdjid)
{
    // A DELETE that matches no row still succeeds.
    return sql::run(DB::getThreadDatabase(), "DELETE FROM deletedfriendnew WHERE jid = ?", frdjid);
}

QMap<QString, FriendData> DBDeletedFriend::getDeletedFriendList()
{
    return briefContacts(DB::getDatabase(), "deletedfriendnew");
}

int DBDeletedFriend::getDeletedFriendCount()
{
    return sql::scalar(DB::getDatabase(), "SELECT COUNT(*) FROM deletedfriendnew").toInt();
}
