// The tables of basicInfo.db: rooms and service accounts.
#include "db/DB.h"
#include "db/account/SharedTables.h"

void DB::createMucRecordTable()
{
    file().ensure(
        {"mucrecord",
         "jid VARCHAR(100), roomJid VARCHAR(100), roomName VARCHAR(100), ownerJid VARCHAR(100), "
         "managerJid VARCHAR(100), memberCount VARCHAR(100), createTime VARCHAR(100), "
         "version VARCHAR(100), topsigntype INT, topsigndate VARCHAR(100), classify VARCHAR(20), "
         "noticesubject VARCHAR(100), noticecontent VARCHAR(1000), localExist VARCHAR(1), "
         "isExist VARCHAR(1), headImage VARCHAR(256), isOpenBarCode INT, isOpenJoinValidate INT, "
         "isAutoRelease INT, isOpenWaterMark INT, isInnerMuc INT, companyCode VARCHAR(100), "
         "namePY VARCHAR(100), maxUsers INT, isChatDisable INT, subOwners VARCHAR(1000), isLargeRoom INT, "
         "roomnumber VARCHAR(100), isnumsearchable INT, isOwnerAtAll INT, largeRoomType INT, "
         "roomRemarks VARCHAR(100), roomRemarksPY VARCHAR(100)",
         /*upgrades*/
         {"namePY VARCHAR(100)", "maxUsers INT", "isChatDisable INT", "subOwners VARCHAR(1000)", "isLargeRoom INT",
          "roomnumber VARCHAR(100)", "isnumsearchable INT", "isOwnerAtAll INT", "largeRoomType INT default 0",
          "roomRemarks VARCHAR(100) default ''", "roomRemarksPY VARCHAR(100) default ''"}});
    file().ensureIndex("mucrecord", {"_index_roomJid", "roomJid"});
}

void DB::createMucMembersTable()
{
    file().ensure({"mucmembers",
                   "roomJid VARCHAR(100), memberJid VARCHAR(100), mucsignature VARCHAR(100), "
                   "mucsignaturePY VARCHAR(100)",
                   /*upgrades*/ {"mucsignaturePY VARCHAR(100)"}});
    file().ensureIndex("mucmembers", {"_index_roomJid_memberJid", "roomJid,memberJid"});
}

void DB::createServiceNumberTables()
{
    for (const char* name : {"servicenumber", "localservicenumber"}) {
        file().ensure(
            {name,
             "servicecode VARCHAR(100) primary key, name VARCHAR(100), description VARCHAR(100), "
             "serviceicon VARCHAR(100), subtype INT, issub INT, isInteractive CHAR(1), menu TEXT, "
             "subject VARCHAR(100), contactWay VARCHAR(100), isFold INT, channelId VARCHAR(20), "
             "version VARCHAR(100), namePY VARCHAR(100), isOpenWaterMark INT, companyCode VARCHAR(100)",
             /*upgrades*/ {"namePY VARCHAR(100)", "isOpenWaterMark INT", "companyCode VARCHAR(100) default ''"}});
    }
}

void DB::createServiceNumberVersionTable()
{
    file().ensure({"servicenumberversion", kVersionColumns});
}

void DB::createMucRoomIdVersionTable()
{
    file().ensure({"mucroomidversion", "versiontype VARCHAR(20) PRIMARY KEY, version VARCHAR(20)"});
}

void DB::createRoomNoticeTable()
{
    file().ensure({"roomnotice",
                   "roomjid VARCHAR(100) primary key, noticeid VARCHAR(100), noticetitle VARCHAR(100), "
                   "noticecontent VARCHAR(1000), readstatus INT, userid VARCHAR(100), updatetime VARCHAR(100), "
                   "modifier VARCHAR(100)",
                   /*upgrades*/ {"modifier VARCHAR(100)"}});
}
