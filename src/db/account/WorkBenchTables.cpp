// The tables of basicInfo.db: the work bench.
#include "db/DB.h"
#include "db/account/SharedTables.h"

namespace {

constexpr char kAppNumberColumns[] =
    "appcode VARCHAR(100) primary key, name VARCHAR(100), description VARCHAR(100), "
    "appmenuname VARCHAR(100), appsubject VARCHAR(100), appcontactway VARCHAR(100), "
    "pcappurl VARCHAR(100), appicon VARCHAR(100), isimutable INT, isshowname INT, isbindservice INT, "
    "parentid VARCHAR(100), grouptype INT, level INT, sortid VARCHAR(100), remindversion INT, "
    "istip INT, isdelete INT";

} // namespace

void DB::createAppNumberCommonTable()
{
    file().ensure({"appnumbercommon", kAppNumberColumns});
}

void DB::createAppNumberRecomendTable()
{
    file().ensure({"appnumberrecomend", kAppNumberColumns});
}

void DB::createAppNumberInfoVersionTable()
{
    file().ensure({"appnumberinfoversion", kVersionColumns});
}

void DB::createApplicationTaskListNewTable()
{
    file().ensure({"applicationtasklistnew", "appCode VARCHAR(100) PRIMARY KEY, menuName VARCHAR(100)"});
}

void DB::createApplicationInfoNewTable()
{
    file().ensure({"applicationinfonew",
                   "appcode VARCHAR(100) PRIMARY KEY, name VARCHAR(100), description VARCHAR(100), "
                   "pcappurl VARCHAR(100), appicon VARCHAR(100), grouptype INT, innerbrower INT",
                   /*upgrades*/ {"innerbrower INT default 0"}});
}

void DB::createMyDeskRoleRelationTable()
{
    file().ensure({"mydeskrolerelation",
                   "roleid VARCHAR(100), appcode VARCHAR(100), inpopular INT, commonparentid VARCHAR(100), "
                   "popularparentid VARCHAR(100), commonindex INT, popularindex INT, version VARCHAR(100), "
                   "remind INT, istip INT, infolder INT, foldername VARCHAR(100), folderindex INT, "
                   "PRIMARY KEY(roleid, appcode)"});
}

void DB::createMyDeskRoleVersionTable()
{
    file().ensure({"mydeskroleversion",
                   "roleid VARCHAR(100) PRIMARY KEY, popularversion VARCHAR(100), commonversion VARCHAR(100), "
                   "recommendversion VARCHAR(100), centerversion VARCHAR(100)"});
}

void DB::createMyDeskRecommendTable()
{
    file().ensure({"mydeskrecommend",
                   "roleid VARCHAR(100), appcode VARCHAR(100), name VARCHAR(100), appicon VARCHAR(100), "
                   "pcappurl VARCHAR(100), orderindex INT, innerbrower INT, PRIMARY KEY(roleid,appcode)",
                   /*upgrades*/ {"innerbrower INT default 0"}});
}

void DB::createMyDeskPopularTable()
{
    file().ensure({"mydeskpopular",
                   "appcode VARCHAR(100), popularindex INT, version VARCHAR(100), remind INT, istip INT, "
                   "infolder INT, foldername VARCHAR(100), folderindex INT, PRIMARY KEY(appcode)"});
}

void DB::createMyDeskPopularVersionTable()
{
    file().ensure({"mydeskpopularversion", "popularversion VARCHAR(100)"});
}

void DB::createMyDeskCenterTable()
{
    file().ensure(
        {"mydeskcenter", "appcode VARCHAR(100), orderindex INT, parentappcode VARCHAR(100), PRIMARY KEY(appcode)"});
}

void DB::createMyDeskCenterVersionTable()
{
    file().ensure({"mydeskcenterversion", "centerversion VARCHAR(100)"});
}

void DB::createMyDeskIntelligentTable()
{
    file().ensure({"mydeskintelligent",
                   "roleid VARCHAR(100), appcode VARCHAR(100), inintellect INT, forcerecommend INT, "
                   "intellectindex INT, PRIMARY KEY(roleid, appcode)"});
}

void DB::createMyDeskIntelligentVersionTable()
{
    file().ensure(
        {"mydeskintelligentversion", "roleid, sysVersion VARCHAR(100), userVersion VARCHAR(100), PRIMARY KEY(roleid)"});
}

void DB::createWorkBenchMenuTreeTable()
{
    file().ensure({"workbenchmenutree",
                   "id VARCHAR(100), name VARCHAR(100), parentid VARCHAR(100), url VARCHAR(100), isleaf INT, "
                   "orderindex INT, functionId VARCHAR(100), PRIMARY KEY(id, functionId)"});
}

void DB::createWorkBenchFunctionVersionTable()
{
    file().ensure({"workbenchfunctionversion", "functionid VARCHAR(100) PRIMARY KEY, version VARCHAR(100)"});
}

void DB::createMyDeskBrowerHistoryTable()
{
    file().ensure({"mydeskbrowerhistory",
                   "browerUrl VARCHAR(100) PRIMARY KEY, browerTitle VARCHAR(100), browerDate VARCHAR(100)"});
}

void DB::createApplicationRecommendNewTable()
{
    file().ensure({"applicationrecommendnew",
                   "roleid VARCHAR(100), appcode VARCHAR(100), name VARCHAR(100), appicon VARCHAR(100), "
                   "pcappurl VARCHAR(100), orderindex INT, PRIMARY KEY(roleid,appcode)"});
}

void DB::createApplicationRoleRelationNewTable()
{
    file().ensure({"applicationrolerelationnew",
                   "roleid VARCHAR(100), appcode VARCHAR(100), inpopular INT, commonparentid VARCHAR(100), "
                   "popularparentid VARCHAR(100), commonindex INT, popularindex INT, version VARCHAR(100), "
                   "remind INT, istip INT, PRIMARY KEY(roleid, appcode)"});
}

void DB::createApplicationRoleVersionNewTable()
{
    file().ensure({"applicationroleversionnew",
                   "roleid VARCHAR(100) PRIMARY KEY, popularversion VARCHAR(100), commonversion VARCHAR(100), "
                   "recommendversion VARCHAR(100)"});
}
