// The tables of duuInfo.db, and their twins for ding messages in basicInfo.db.
#include "db/DB.h"
#include "db/DuuDBManager.h"
#include "db/account/BasicInfoSource.h"
#include "db/account/SharedTables.h"
#include "db/contacts/DBLastTime.h"
#include "db/sql/Transaction.h"

namespace {

const QByteArray kDingColumns =
    "sessionId VARCHAR(100) primary key, createrJid VARCHAR(100), createrNickName VARCHAR(100), "
    "type INT, msgContent TEXT, fileList TEXT, picList TEXT, audioName VARCHAR(150), readSeq INT, "
    "maxSeq INT, time VARCHAR(100), ackUserIdList TEXT, unAckUserIdList TEXT, isRecv VARCHAR(10), "
    "newReplyTime VARCHAR(100), isMyAckFlag VARCHAR(10), pcLink VARCHAR(512), operatorIds TEXT, "
    "isAtMyFlag VARCHAR(10), category VARCHAR(10), replied VARCHAR(10), updateTime VARCHAR(100)";
const QByteArray kDuuColumns = kDingColumns + ", methods TEXT, buttons TEXT, requestId VARCHAR(10), memberlist TEXT, "
                                              "buttonAcked VARCHAR(10), level INT, deleteSeqs TEXT";
const std::vector<Index> kIndexes{{"_index1", "sessionId"}, {"_index2", "time"}};
constexpr char kFileColumns[] = "fileId VARCHAR(100) primary key, filePath VARCHAR(512)";

const Table kDings{"dingmsginfo", kDingColumns.constData(), /*upgrades*/ {}, kIndexes};
const Table kDingFiles{"dingsmsgfileoinfo", kFileColumns};
const Table kDuus{"duumsginfo", kDuuColumns.constData(), /*upgrades*/ {"deleteSeqs TEXT"}, kIndexes};
const Table kDuuFiles{"duumsgfileoinfo", kFileColumns};

/// The filters compare these flags with 0, which NULL never equals.
void fillNullFlags(DatabaseFile& file, const Table& messages)
{
    for (const char* flag : {"category", "replied", "isMyAckFlag"})
        file.fillNulls(messages.name, flag, 0);
}

/// The table of attachments is made only together with that of the messages, in one transaction, or again after it
/// could not be made.
void ensureMessageTables(DatabaseFile& file, const Table& messages, const Table& attachments)
{
    DatabaseFile::Found found = DatabaseFile::Found::Missing;
    {
        sql::Transaction both(file.connection());
        found = file.ensure(messages);
        if (found == DatabaseFile::Found::Absent || file.isMissing(attachments.name))
            file.ensure(attachments);
        const sql::Result committed = both.commitUntold();
        if (!committed && !tableExists(file.connection(), messages.name))
            file.noteMissing(messages.name, committed);
    }
    if (found == DatabaseFile::Found::Present)
        fillNullFlags(file, messages);
}

} // namespace

void DB::createDingMsgTables()
{
    ensureMessageTables(file(), kDings, kDingFiles);
}

void DB::createDingMsgLastTimeTable()
{
    const Table table{"dingmsglasttime", kLastTime.columns};
    // It starts at the session list's time stamp, or "-1" while the session file is not open.
    if (file().ensure(table) != DatabaseFile::Found::Missing)
        file().seed(table.name, {"sessionId", "all_dingsession"}, [] {
            return sql::Fields{{"lastTime", DBLastTime::getLastTime()}};
        });
}

void DuuDBManager::createTable()
{
    createLastTimeTable();
    createDuuMsgTables();
}

void DuuDBManager::createLastTimeTable()
{
    file().ensure(kLastTime);
}

void DuuDBManager::createDuuMsgTables()
{
    ensureMessageTables(file(), kDuus, kDuuFiles);
}

const TakenOver& takenOverByDuus()
{
    static const TakenOver rows{{"myDuuMsg_version"}, {&kDuus, &kDuuFiles}};
    return rows;
}

void DuuDBManager::copyDataFromBasicInfo(const QString& basicInfoPath)
{
    const BasicInfoSource source(getDatabase(), basicInfoPath);
    sql::Transaction copy(getDatabase());
    source.copy(takenOverByDuus());
    fillNullFlags(file(), kDuus);
    copy.commit();
}
