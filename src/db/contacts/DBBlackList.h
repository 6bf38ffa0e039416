#pragma once

#include "records/FriendData.h"

#include <QSet>
#include <QStringList>

/// The users whom the account has blocked, in basicInfo.db. Of a card it keeps nickname, accountno, signature,
/// samllversion, photoname and companycode.
class DBBlackList
{
public:
    /// Updates or inserts each user who has an id, in one transaction. A failed insert is logged and skipped.
    static void saveBatchBlackList(const QList<FriendData>& datalist);
    /// False when any of them could not be removed; the others still are.
    static bool deleteBlackListById(const QStringList& strlistUids);

    static QList<FriendData> getBlackListByPage(int nLimit, int nOffset);
    static QSet<QString> getBlackListUids();
};
