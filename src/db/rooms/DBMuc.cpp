#include "db/rooms/DBMuc.h"

#include "db/DB.h"
#include "db/Keyed.h"
#include "db/VersionColumn.h"
#include "db/sql/Sql.h"
#include "records/TextList.h"

using sql::nullable;
using sql::NullOnInsert;

namespace {

constexpr char kTable[] = "mucrecord";
constexpr QChar kSubOwnerSeparator = u',';
constexpr VersionColumn kRoomListVersion{"mucroomidversion", "version", "versiontype"};

/// The columns that every save writes.
sql::Fields changingFields(const MucData& room)
{
    return {{"roomName", NullOnInsert{room.roomName}},
            {"managerJid", NullOnInsert{room.effectiveManager()}},
            {"memberCount", NullOnInsert{room.memberCount}},
            {"createTime", NullOnInsert{room.createTime}},
            {"classify", QString::number(room.classify)},
            {"noticesubject", NullOnInsert{room.noticesubject}},
            {"noticecontent", NullOnInsert{room.noticecontent}},
            {"localExist", "T"},
            {"isExist", "T"},
            {"headImage", NullOnInsert{room.headImage}},
            {"isOpenBarCode", room.isOpenBarCode},
            {"isOpenJoinValidate", room.isOpenJoinValidate},
            {"isOpenWaterMark", room.isOpenWaterMark},
            {"isInnerMuc", room.isInnerMuc},
            {"companyCode", NullOnInsert{room.companyCode}},
            {"namePY", NullOnInsert{room.namePY}},
            {"maxUsers", room.maxUsers},
            {"isChatDisable", room.isChatDisable},
            {"subOwners", joinList(room.subOwners, kSubOwnerSeparator)},
            {"isLargeRoom", 0},
            {"roomnumber", room.roomnumber},
            {"isnumsearchable", room.isnumsearchable},
            {"isOwnerAtAll", room.isOwnerAtAll},
            {"largeRoomType", room.largeRoomType},
            {"roomRemarks", NullOnInsert{room.roomRemarks}},
            {"roomRemarksPY", NullOnInsert{room.roomRemarksPY}}};
}

bool updateRoom(const QString& roomJid, const sql::Fields& fields)
{
    return sql::update(DB::getThreadDatabase(), kTable, {{"roomJid", roomJid}}, fields);
}

// A room is read at three depths, each with the columns of the one before and some more.

constexpr char kLabelColumns[] = "r.roomJid, r.roomName, r.headImage, r.namePY";
constexpr char kDetailColumns[] =
    "r.isChatDisable, r.ownerJid, r.managerJid, r.memberCount, r.createTime, r.version, r.classify, r.noticesubject, "
    "r.noticecontent, r.isOpenBarCode, r.isOpenJoinValidate, r.isAutoRelease, r.isOpenWaterMark, r.isInnerMuc, "
    "r.companyCode, r.maxUsers, r.subOwners, r.isOwnerAtAll, r.largeRoomType, r.roomRemarks, r.roomRemarksPY";
constexpr int kChatDisableColumn = 4;
constexpr int kAfterDetails = 25;

constexpr char kIsLocal[] = "r.localExist = 'T' AND r.isExist = 'T'";

MucData readLabel(const sql::Row& row)
{
    MucData room(row.text(0));
    room.roomName = row.text(1);
    if (const QString picture = row.text(2); !picture.isEmpty())
        room.setHeadImage(picture);
    room.namePY = row.text(3);
    return room;
}

MucData readDetails(const sql::Row& row)
{
    MucData room = readLabel(row);
    int column = kChatDisableColumn;
    room.isChatDisable = row.isOne(column++);
    room.ownerJid = row.text(column++);
    room.managerJid = row.text(column++);
    room.memberCount = row.text(column++);
    room.createTime = row.text(column++);
    room.version = row.text(column++);
    room.classify = row.integer(column++);
    room.noticesubject = row.text(column++);
    room.noticecontent = row.text(column++);
    room.isOpenBarCode = row.isOne(column++);
    room.isOpenJoinValidate = row.isOne(column++);
    room.isAutoRelease = row.isOne(column++);
    room.isOpenWaterMark = row.isOne(column++);
    room.isInnerMuc = row.isOne(column++);
    room.companyCode = row.text(column++);
    room.maxUsers = row.integer(column++);
    room.subOwners = splitList(row.text(column++), kSubOwnerSeparator);
    room.isOwnerAtAll = row.isOne(column++);
    room.largeRoomType = row.integer(column++);
    room.roomRemarks = row.text(column++);
    room.roomRemarksPY = row.text(column++);
    return room;
}

MucData readRoom(const sql::Row& row)
{
    MucData room = readDetails(row);
    room.roomnumber = row.text(kAfterDetails);
    room.isnumsearchable = row.isOne(kAfterDetails + 1);
    return room;
}

QString selectDetailsAnd(const char* furtherColumns)
{
    return QString("SELECT %1, %2, %3 FROM mucrecord r ").arg(kLabelColumns, kDetailColumns, furtherColumns);
}

QString selectRoomsWhere(const QString& condition)
{
    return selectDetailsAnd("r.roomnumber, r.isnumsearchable") + "WHERE " + condition;
}

QString selectLocalRoomsWhere(const QString& condition)
{
    return selectRoomsWhere(kIsLocal) + " AND " + condition;
}

/// One column of a room. The table has no key, so an old file may hold a room twice: the last row counts.
QString readColumn(const QString& column, const QString& roomJid, const QString& fallback = {})
{
    const QStringList values =
        sql::texts(DB::getDatabase(), "SELECT " + column + " FROM mucrecord WHERE roomJid = ?", roomJid);
    return values.isEmpty() ? fallback : values.last();
}

} // namespace

bool DBMuc::updateMuc(const QString& jid, const MucData& mucData)
{
    const sql::Fields insertOnly{{"jid", jid},
                                 {"ownerJid", nullable(mucData.ownerJid)},
                                 {"version", nullable(mucData.version)},
                                 {"topsigntype", 0},
                                 {"topsigndate", ""}};
    return sql::upsert(DB::getThreadDatabase(), kTable, {{"roomJid", mucData.roomJid}}, changingFields(mucData),
                       insertOnly);
}

bool DBMuc::updateMucClassify(const QString& strRoomJid, MucData::MucClassify classify)
{
    return updateRoom(strRoomJid, {{"classify", QString::number(classify)}});
}

bool DBMuc::updateMucManager(const QString& strRoomJid, const QString& strManagerJid)
{
    return updateRoom(strRoomJid, {{"managerJid", nullable(strManagerJid)}});
}

bool DBMuc::updateMucNotice(const QString& strRoomJid, const QString& strSubject, const QString& strContent)
{
    return updateRoom(strRoomJid, {{"noticesubject", nullable(strSubject)}, {"noticecontent", nullable(strContent)}});
}

void DBMuc::updateMucVersion(const QString& strRoomJid, const QString& strVersion)
{
    updateRoom(strRoomJid, {{"version", nullable(strVersion)}});
}

void DBMuc::updateMucIsExit(const QString& strRoomJid, const QString& strExist)
{
    updateRoom(strRoomJid, {{"isExist", nullable(strExist)}});
}

bool DBMuc::updateMucHeadImage(const QString& strRoomJid, const QString& strHeadPath)
{
    return updateRoom(strRoomJid, {{"headImage", nullable(strHeadPath)}});
}

bool DBMuc::updateMucIsOpenBarCode(const QString& strRoomJid, bool bOpen)
{
    return updateRoom(strRoomJid, {{"isOpenBarCode", bOpen}});
}

bool DBMuc::updateMucIsOpenJoinValidate(const QString& strRoomJid, bool bOpen)
{
    return updateRoom(strRoomJid, {{"isOpenJoinValidate", bOpen}});
}

bool DBMuc::updateMucIsOpenWaterMark(const QString& strRoomJid, bool bOpen)
{
    return updateRoom(strRoomJid, {{"isOpenWaterMark", bOpen}});
}

bool DBMuc::updateMucIsChatDisable(const QString& strRoomJid, bool bChatDisable)
{
    return updateRoom(strRoomJid, {{"isChatDisable", bChatDisable}});
}

bool DBMuc::updateSubOwners(const QString& strRoomJid, const QStringList& subOwnerList)
{
    return updateRoom(strRoomJid, {{"subOwners", joinList(subOwnerList, kSubOwnerSeparator)}});
}

bool DBMuc::updateRoomNumberEnableSearch(const QString& strRoomId, bool bSearchEnable)
{
    return updateRoom(strRoomId, {{"isnumsearchable", bSearchEnable}});
}

bool DBMuc::updateRoomOwnerAtAll(const QString& strRoomId, bool bOpen)
{
    return updateRoom(strRoomId, {{"isOwnerAtAll", bOpen}});
}

void DBMuc::updateLargRoomType(const QString& strRoomId, int nRoomType, int nMaxUsers)
{
    updateRoom(strRoomId, {{"largeRoomType", nRoomType}, {"maxUsers", nMaxUsers}});
}

bool DBMuc::updateRoomRemarks(const QString& strRoomJid, const QString& strRoomRemarks, const QString& strRoomRemarksPY)
{
    return updateRoom(strRoomJid,
                      {{"roomRemarks", nullable(strRoomRemarks)}, {"roomRemarksPY", nullable(strRoomRemarksPY)}});
}

void DBMuc::saveRoomIdVersion(const QString& strMyJid, const QString& strVersion)
{
    kRoomListVersion.save(DB::getThreadDatabase(), strMyJid, strVersion);
}

QList<MucData> DBMuc::getAllMyLocalMucData(bool bThreadConnection, bool bSort)
{
    return sql::rows(DB::chooseDatabase(bThreadConnection), readRoom,
                     selectLocalRoomsWhere("roomJid != ''") + (bSort ? " ORDER BY namePY" : ""));
}

MucData DBMuc::getMucData(const QString& strRoomJid)
{
    MucData room;
    const auto keep = [&](const sql::Row& row) {
        room = readRoom(row);
        room.isChatDisable = row.isNonZero(kChatDisableColumn); // The lists take only 1 for true.
    };
    sql::forEach(DB::getDatabase(), keep, selectRoomsWhere("roomJid = ? AND isExist != 'F'"), strRoomJid);
    return room;
}

QMap<QString, MucData> DBMuc::getMucDataByJids(const QStringList& listRoomJid)
{
    if (listRoomJid.isEmpty())
        return {};
    const QString select = selectRoomsWhere("roomJid IN " + sql::list(listRoomJid));
    return keyedByNonEmpty(&MucData::roomJid, sql::rows(DB::getDatabase(), readRoom, select));
}

QList<MucData> DBMuc::searchLocalMucData(const QString& strText)
{
    return sql::rows(
        DB::getDatabase(), readRoom,
        selectLocalRoomsWhere("(roomName LIKE ? OR namePY LIKE ? OR roomRemarks LIKE ? OR roomRemarksPY LIKE ?)"),
        sql::repeated(sql::containing(strText), 4));
}

QList<MucData> DBMuc::searchLocalMucDataByMember(const QString& strText, bool bThreadConnection)
{
    const auto readMatch = [](const sql::Row& row) {
        MucData room = readDetails(row);
        room.searchNickname = row.text(kAfterDetails);
        return room;
    };
    const QString select = selectDetailsAnd("f.nickname") +
                           "JOIN mucmembers m ON m.roomJid = r.roomJid JOIN localfriendNew f ON f.jid = m.memberJid "
                           "WHERE f.isemployee = 1 AND (f.mysetname LIKE ? OR f.extension2 LIKE ? "
                           "OR f.nickname LIKE ? OR f.namePY LIKE ? OR f.firstNameLatterPY LIKE ?) AND " +
                           kIsLocal + " GROUP BY r.roomJid";
    return sql::rows(DB::chooseDatabase(bThreadConnection), readMatch, select,
                     sql::repeated(sql::containing(strText), 5));
}

QMap<QString, MucData> DBMuc::getExitMucData(const QString& jid)
{
    const QString select = QString("SELECT %1 FROM mucrecord r WHERE jid = ? AND isExist = 'F'").arg(kLabelColumns);
    return keyedBy(&MucData::roomJid, sql::rows(DB::getDatabase(), readLabel, select, jid));
}

QStringList DBMuc::getExitRoomJids(const QString& jid)
{
    QStringList ids =
        sql::texts(DB::getDatabase(), "SELECT roomJid FROM mucrecord WHERE jid = ? AND isExist = 'F'", jid);
    ids.removeAll(QString());
    ids.removeDuplicates();
    return ids;
}

QStringList DBMuc::getLocalRoomJids()
{
    return sql::texts(DB::getDatabase(), "SELECT roomJid FROM mucrecord WHERE localExist = 'T'");
}

bool DBMuc::isExitRoom(const QString& strRoomJid)
{
    return sql::exists(DB::getDatabase(), "SELECT 1 FROM mucrecord WHERE roomJid = ? AND isExist = 'F'", strRoomJid);
}

bool DBMuc::isExistRoom(const QString& roomJid)
{
    bool hasMember = false;
    const auto note = [&](const sql::Row& row) { hasMember = !row.text(0).isEmpty(); };
    sql::forEach(DB::getDatabase(), note, "SELECT roomJid FROM mucmembers WHERE roomJid = ? LIMIT 1", roomJid)
        .orLog("DBMuc::isExistRoom,ERROR:失败.roomJid=" + roomJid);
    return hasMember;
}

QString DBMuc::getMucVersion(const QString& strRoomJid)
{
    return readColumn("version", strRoomJid, kNoVersion);
}

QStringList DBMuc::getSubOwners(const QString& strRoomJid)
{
    return splitList(readColumn("subOwners", strRoomJid), kSubOwnerSeparator);
}

QString DBMuc::getRoomIdVersion(const QString& strMyJid)
{
    return kRoomListVersion.read(strMyJid).value_or("0");
}
