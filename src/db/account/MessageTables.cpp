// The legacy table of localDataNew.db. A chat's own table is made when its first message is saved.
#include "db/message/DBMsgRecord.h"
#include "db/message/MessageColumns.h"

void DBMsgRecord::createMsgRecordTable()
{
    const Table table{"msgrecord", kMessageColumns, /*upgrades*/ {"bIsSecurity int default 0"}};
    if (isExistTable(table.name))
        file().upgrade(table);
    else
        file().ensure(table);
}
