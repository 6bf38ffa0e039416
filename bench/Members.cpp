// Saving the members of a large room, against a bare Qt SQL loop.
#include "Ratio.h"
#include "db/DB.h"
#include "db/rooms/DBMuc.h"
#include "support/TestAccount.h"

#include <QSqlQuery>

namespace {

constexpr int kMemberCount = 20'000;
constexpr char kRoom[] = "room@conference.example";

void saveBare(const QString& room, const QList<MucMemberData>& members)
{
    QSqlDatabase db = DB::getThreadDatabase();
    db.transaction();
    QSqlQuery update(db);
    update.prepare("UPDATE mucmembers SET mucsignature = ?, mucsignaturePY = ? WHERE roomJid = ? AND memberJid = ?");
    QSqlQuery insert(db);
    insert.prepare("INSERT INTO mucmembers (mucsignature, mucsignaturePY, roomJid, memberJid) VALUES (?, ?, ?, ?)");

    for (const MucMemberData& member : members) {
        // Both statements take the same four values in the same order, so one binder serves
        // either. Reordering the columns of one alone would store values in the wrong places
        // without an SQL error.
        const auto changesRow = [&](QSqlQuery& query) {
            for (const QString* value : {&member.mucsignature, &member.mucsignaturePY, &room, &member.memberJid})
                query.addBindValue(*value);
            return query.exec() && query.numRowsAffected() > 0;
        };
        // SQLite counts a row that the WHERE matches even if its values stay the same, so no
        // affected row means that the member is not stored yet. An update that fails goes on to
        // the insert too.
        if (!changesRow(update))
            changesRow(insert);
    }
    db.commit();
}

template <auto save>
void measure(benchmark::State& state)
{
    TestAccount account;
    account.openAccount("members");

    QList<MucMemberData> members;
    for (int number = 0; number < kMemberCount; ++number) {
        MucMemberData member(QString("member%1@example").arg(number));
        member.mucsignature = QString("成员%1").arg(number);
        member.mucsignaturePY = QString("chengyuan%1").arg(number);
        members.append(member);
    }

    for (auto _ : state) {
        state.PauseTiming();
        // The last pass's members go while the clock is stopped; left in place, they would turn
        // the later passes from inserts into updates.
        DBMuc::deleteMuc(kRoom);
        state.ResumeTiming();
        save(kRoom, members);
    }
    if (DBMuc::getRoomMemberJids(kRoom).size() != kMemberCount)
        state.SkipWithError("members were lost");
}

const Ratio members("members", 1.3, measure<DBMuc::saveMucMember>, measure<saveBare>);

} // namespace
