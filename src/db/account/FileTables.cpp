// The tables of basicInfo.db: local files.
#include "db/DB.h"
#include "db/account/SharedTables.h"
#include "db/sql/Sql.h"

void DB::createFileRecevieStatusTable()
{
    file().ensure(kFileReceiveStatus);
}

void DB::createCloudFileLocalInfoTable()
{
    file().ensure({"cloudfilelocalinfo", "cloudfileid VARCHAR(20) PRIMARY KEY, localpath VARCHAR(256)"});
}

void DB::createShareFileLocalInfoTable()
{
    file().ensure({"sharefilelocalinfo", "sharefileid VARCHAR(20) PRIMARY KEY, localpath VARCHAR(256)"});
}

void DB::createFileStatusLocalInfoTable()
{
    file().ensure(kFileStatus);
}

void DB::createVideoInfoTable()
{
    file().ensure({"videoinfo",
                   "msgId VARCHAR(20) PRIMARY KEY, videoUrl VARCHAR(256), picUrl VARCHAR(256), "
                   "videoName VARCHAR(256), videoPicName VARCHAR(256), videoDuration VARCHAR(256)",
                   /*upgrades*/ {"videoDuration VARCHAR(256)"}});
}

void DB::createFileDisplayInfoTable()
{
    file().ensure(kFileDisplay);
}

void DB::createFavoriteFileLocalInfoTable()
{
    file().ensure({"favoriteFileLocalInfo", "fileId VARCHAR(100) primary key, filePath VARCHAR(256)"});
}

void DB::createLocalFileInfoNewTable()
{
    const Table table{"localfileinfonew",
                      "filepath VARCHAR(100), fromJid VARCHAR(100), filetime VARCHAR(100), fileId VARCHAR(100), "
                      "fileSize VARCHAR(100), type INT default 0, sendType INT default 0"};
    if (isExistTable(table.name))
        return;

    // The new table, the predecessor's rows and its removal are one step: interrupted, the next open takes it again.
    sql::Transaction replace(getDatabase());
    if (file().ensure(table) != DatabaseFile::Found::Absent || !isExistTable("localfileinfo"))
        return void(replace.commit());
    // The predecessor's rows are copied by position; a table of another width stays as it is.
    const sql::Result copied = sql::run(replace, "INSERT INTO localfileinfonew SELECT * FROM localfileinfo");
    if (copied)
        sql::run(replace, "DROP TABLE localfileinfo");
    else
        copied.markLogged();
    const sql::Result committed = replace.commitUntold();
    if (!committed && !tableExists(getDatabase(), table.name))
        file().noteMissing(table.name, committed);
}

void DB::createResumeFileTable()
{
    file().ensure({"resumefile", "fileID VARCHAR(100) primary key, filePath VARCHAR(300)"});
}
