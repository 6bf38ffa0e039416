// The tables of basicInfo.db: logins, contacts, recent chats and stamps.
#include "context/CommonFun.h"
#include "db/DB.h"
#include "db/account/SharedTables.h"

namespace {

constexpr char kGroupColumns[] = "groupId VARCHAR(100) PRIMARY KEY, groupName VARCHAR(100)";

/// A table with a version for each account starts with the signed-in user's, empty.
void ensureOwnVersionTable(const char* table)
{
    DatabaseFile& file = DatabaseFile::basicInfo();
    if (file.ensure({table, kVersionColumns}) != DatabaseFile::Found::Missing)
        file.seed(table, {"myjid", CommonFun::getMyJid()}, [] { return sql::Fields{{"version", ""}}; });
}

} // namespace

void DB::createLoginInfoTable()
{
    file().ensure({"loginInfo",
                   "trueAccount VARCHAR(100) primary key, password VARCHAR(1000), showType INTEGER, "
                   "isSavePassword INTEGER, isAutoLogin INTEGER, photoUrl VARCHAR(100), loginTime VARCHAR(100), "
                   "password2 VARCHAR(1000), displayname VARCHAR(100), signature VARCHAR(100), "
                   "empphonenum VARCHAR(100), RemCookie VARCHAR(100), PasswordLength VARCHAR(100), "
                   "DeviceNo VARCHAR(100)",
                   /*upgrades*/ {"DeviceNo VARCHAR(100)"}});
}

void DB::createLatestFriendNewTable()
{
    file().ensure({"latestfriendnew",
                   "jid VARCHAR(100) primary key, displayname VARCHAR(100), accountNo VARCHAR(100), "
                   "icon VARCHAR(100), signature VARCHAR(100), time VARCHAR(100), lastcontent VARCHAR(1000), "
                   "onjob VARCHAR(100), issystemnotice INT, appkey VARCHAR(100), isTop INT, isLocalSession INT"});
}

void DB::createDeletedFriendNewTable()
{
    file().ensure({"deletedfriendnew", "jid VARCHAR(100) primary key"});
}

void DB::createLastTimeTable()
{
    file().ensure(kLastTime);
}

void DB::createLocalFriendNewTable()
{
    file().ensure({"localfriendNew",
                   "jid VARCHAR(100) primary key, mysetname VARCHAR(100), nickname VARCHAR(100), "
                   "accountuid VARCHAR(100), accountno VARCHAR(100), issys VARCHAR(100), signature VARCHAR(100), "
                   "samllversion INT, birthday VARCHAR(100), sex VARCHAR(100), photoname VARCHAR(100), "
                   "groupid VARCHAR(100), department VARCHAR(100), fulldepartment VARCHAR(100), "
                   "profession VARCHAR(100), systemmobile VARCHAR(100), otherphone VARCHAR(100), "
                   "extensionnum VARCHAR(100), mail VARCHAR(100), leadername VARCHAR(100), leaderuid VARCHAR(100), "
                   "worklocation VARCHAR(100), isemployee VARCHAR(100), isadmin VARCHAR(10), iscooperate INT, "
                   "companycode VARCHAR(100), ismyfriend INT, fullversion INT, isoutsidefriend INT, "
                   "extension1 VARCHAR(100), extension2 VARCHAR(100), namePY VARCHAR(100), authType INT, "
                   "shopName VARCHAR(100), lableObjectID VARCHAR(100), firstNameLatterPY VARCHAR(100), "
                   "gloryLevel INT, userMedalId VARCHAR(100)",
                   /*upgrades*/
                   {"isoutsidefriend INT", "namePY VARCHAR(100)", "authType INT", "shopName VARCHAR(100)",
                    "lableObjectID VARCHAR(100)", "firstNameLatterPY VARCHAR(100)", "gloryLevel INT",
                    "userMedalId VARCHAR(100)"}});
}

void DB::createGroupTable()
{
    file().ensure({"grouptable", kGroupColumns});
}

void DB::createGroupFriendVersionNewTable()
{
    file().ensure({"groupfriendversionNew", kVersionColumns});
}

void DB::createFriendGroupTable()
{
    file().ensure({"friendGrouptable", kGroupColumns});
}

void DB::createOutsideGroupFriendVersionNewTable()
{
    file().ensure({"outsidegroupfriendversionNew", kVersionColumns});
}

void DB::createUncloseSessionTables()
{
    const Table sessions{"unclosesession",
                         "Jid VARCHAR(100) primary key, Displayname VARCHAR(100) default '', "
                         "Icon VARCHAR(100) default '', Time VARCHAR(100) default '', "
                         "Lastcontent VARCHAR(1000) default '', Issystemnotice INT default 0, "
                         "Appkey VARCHAR(100) default '', IsTop INT default 0, isFold INT default 0, "
                         "DisplayTime VARCHAR(100) default '', AttachGroupID VARCHAR(100) default '', "
                         "IsGroup INT default 0"};
    if (file().ensure(sessions) == DatabaseFile::Found::Present) {
        file().fillNulls(sessions.name, "isFold", 0);
        file().fillNulls(sessions.name, "AttachGroupID", "");
    }
    file().ensure({"unclosesessionorder", "UserID VARCHAR(100) primary key, SessionOrderString VARCHAR(200)"});
}

void DB::createCloudImgVersionTable()
{
    ensureOwnVersionTable("cloudimgversion");
}

void DB::createPromotionImgVersionTable()
{
    ensureOwnVersionTable("promotionimgversion");
}

void DB::createFriendsBlackListTable()
{
    file().ensure({"friendsblacklist",
                   "uid VARCHAR(100) PRIMARY KEY, nickname VARCHAR(100), accountno VARCHAR(100), "
                   "signature VARCHAR(100), samllversion INT, photoname VARCHAR(100), companycode VARCHAR(100), "
                   "lid VARCHAR(100)"});
}

void DB::createMyConcernJidListTable()
{
    const Table table{"myconcernjidlist",
                      "uid VARCHAR(100) PRIMARY KEY, version VARCHAR(100), concernjids VARCHAR(1000)"};
    if (file().ensure(table) != DatabaseFile::Found::Missing)
        file().seed(table.name, {"uid", CommonFun::getMyJid()}, [] {
            return sql::Fields{{"version", "0"}, {"concernjids", ""}};
        });
}
