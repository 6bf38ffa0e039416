#include "db/DB.h"
#include "db/Keyed.h"
#include "db/rooms/DBMuc.h"
#include "db/sql/Sql.h"

namespace {

constexpr char kTable[] = "mucmembers";
constexpr int kUnknownCardVersion = -1;

constexpr char kSelectMembers[] =
    "SELECT m.memberJid, m.mucsignature, m.mucsignaturePY, f.nickname, f.namePY, f.mysetname, f.extension2, "
    "f.accountno, f.companycode, f.photoname, f.samllversion, f.ismyfriend, f.isemployee, f.isoutsidefriend "
    "FROM mucmembers m LEFT JOIN localfriendNew f ON f.jid = m.memberJid WHERE m.roomJid = ?";

MucMemberData readMember(const sql::Row& row)
{
    MucMemberData member(row.text(0));
    member.mucsignature = row.text(1);
    member.mucsignaturePY = row.text(2);
    member.nickname = row.text(3);
    member.namePY = row.text(4);
    member.mysetname = row.text(5);
    member.extension2 = row.text(6);
    member.accountno = row.text(7);
    member.companycode = row.text(8);
    member.setHeadImage(row.text(9));
    member.samllversion = qMax(row.integer(10), kUnknownCardVersion);
    member.ismyfriend = row.isOne(11);
    member.isemployee = row.isNonZero(12);
    member.isoutsidefriend = row.isOne(13);
    return member;
}

/// Saves members of one room in a transaction.
class MemberBatch
{
public:
    explicit MemberBatch(const QString& roomJid) : m_roomJid(sql::bound(roomJid)) {}

    template <typename Text>
    void save(const QString& memberJid, const Text& signature, const Text& pinyin)
    {
        m_upsert({{"roomJid", m_roomJid}, {"memberJid", memberJid}},
                 {{"mucsignature", signature}, {"mucsignaturePY", pinyin}});
    }
    void commit() { m_transaction.commit(); }

private:
    QVariant m_roomJid;
    sql::Transaction m_transaction{DB::getThreadDatabase()};
    sql::Upsert m_upsert{m_transaction, kTable};
};

} // namespace

void DBMuc::saveMucMember(const QString& roomJid, const QList<MucMemberData>& dataList)
{
    MemberBatch batch(roomJid);
    for (const MucMemberData& member : dataList)
        batch.save(member.memberJid, sql::NullOnInsert{member.mucsignature}, sql::NullOnInsert{member.mucsignaturePY});
    batch.commit();
}

void DBMuc::updateMuSignature(const QString& strRoomJid, const QString& strFriendJid, const QString& strMucSign,
                              const QString& strMucSignPY)
{
    updateMuSignatureList(strRoomJid, {{strFriendJid, {strFriendJid, strMucSign, strMucSignPY}}});
}

void DBMuc::updateMuSignatureList(const QString& roomJid,
                                  const QMap<QString, MucMemberSignatureData>& updateSignatureMap)
{
    MemberBatch batch(roomJid);
    for (auto entry = updateSignatureMap.begin(); entry != updateSignatureMap.end(); ++entry)
        batch.save(entry.key(), sql::nullable(entry->mucsignature), sql::nullable(entry->mucsignaturePY));
    batch.commit();
}

void DBMuc::deleteMucMember(const QString& roomJid, const QString& memberJid)
{
    sql::run(DB::getThreadDatabase(), "DELETE FROM mucmembers WHERE roomJid = ? AND memberJid = ?", roomJid, memberJid);
}

void DBMuc::batchDeleteMucMember(const QString& roomJid, const QStringList& listMemberJid)
{
    sql::run(DB::getThreadDatabase(),
             "DELETE FROM mucmembers WHERE roomJid = ? AND memberJid IN " + sql::list(listMemberJid), roomJid);
}

void DBMuc::deleteMuc(const QString& roomJid)
{
    sql::run(DB::getThreadDatabase(), "DELETE FROM mucmembers WHERE roomJid = ?", roomJid);
}

QMap<QString, MucMemberData> DBMuc::getRoomMemberByJid(const QString& roomJid, bool bThreadConnection)
{
    const QSqlDatabase db = DB::chooseDatabase(bThreadConnection);
    return keyedByNonEmpty(&MucMemberData::memberJid, sql::rows(db, readMember, kSelectMembers, roomJid));
}

QMap<QString, MucMemberData> DBMuc::searchRoomMember(const QString& roomJid, const QString& strText)
{
    const QString select = QString(kSelectMembers) +
                           " AND (f.mysetname LIKE ? OR f.extension2 LIKE ? OR f.nickname LIKE ? OR f.namePY LIKE ? "
                           "OR f.accountno LIKE ? OR f.systemmobile LIKE ? OR m.mucsignature LIKE ? "
                           "OR m.mucsignaturePY LIKE ?)";
    const QVariantList patterns = sql::repeated(sql::containing(strText), 8);
    return keyedBy(&MucMemberData::memberJid, sql::rows(DB::getDatabase(), readMember, select, roomJid, patterns));
}

QStringList DBMuc::getRoomMemberJids(const QString& roomJid)
{
    return sql::texts(DB::getDatabase(), "SELECT memberJid FROM mucmembers WHERE roomJid = ? AND memberJid != ''",
                      roomJid);
}

int DBMuc::getRoomMemberCount(const QString& roomJid, const QString& memberJid)
{
    constexpr char kCountOthers[] = "SELECT count(*) FROM mucmembers WHERE roomJid = ? AND memberJid != ?";
    return sql::scalar(DB::getDatabase(), kCountOthers, roomJid, memberJid).toInt();
}

QString DBMuc::getMuSignature(const QString& roomJid, const QString& memberJid)
{
    return sql::text(DB::getDatabase(), "SELECT mucsignature FROM mucmembers WHERE roomJid = ? AND memberJid = ?",
                     roomJid, memberJid);
}

bool DBMuc::isExistMucMember(const QString& roomJid, const QString& memberJid)
{
    return sql::exists(DB::getDatabase(), "SELECT 1 FROM mucmembers WHERE roomJid = ? AND memberJid = ?", roomJid,
                       memberJid);
}
