// Saving a large roster, and then saving it again as updates, against a bare Qt SQL loop.
#include "Ratio.h"
#include "db/DB.h"
#include "db/contacts/DBLocalFriend.h"
#include "support/TestAccount.h"

#include <QSqlQuery>

#include <array>

namespace {

constexpr int kContactCount = 20'000;

// 26 texts, seven numbers, then isadmin. Values are bound by position, so this order has to match
// textsOf and then changesRow. saveBare builds its SQL from the commas, so there must be exactly
// one between two names.
constexpr char kColumns[] =
    "mysetname, extension2, groupid, extension1, nickname, namePY, firstNameLatterPY, accountuid, accountno, sex, "
    "department, fulldepartment, profession, systemmobile, otherphone, extensionnum, mail, leadername, leaderuid, "
    "worklocation, companycode, shopName, lableObjectID, userMedalId, photoname, signature, ismyfriend, "
    "isoutsidefriend, isemployee, samllversion, fullversion, authType, gloryLevel, isadmin";

/// The texts of a contact, in the order of kColumns.
template <typename Contact>
auto textsOf(Contact& contact)
{
    // Contact may be const or not: changesRow gets pointers to read through, makeRoster pointers
    // to write through. They point into the contact and are valid only as long as it is.
    auto& card = contact.vcardInfo;
    return std::array{&contact.mysetname, &contact.extension2, &contact.groupid,        &contact.extension1,
                      &card.nickname,     &card.namePY,        &card.firstNameLatterPY, &card.accountuid,
                      &card.accountno,    &card.sex,           &card.department,        &card.fulldepartment,
                      &card.profession,   &card.systemmobile,  &card.otherphone,        &card.extensionnum,
                      &card.mail,         &card.leadername,    &card.leaderuid,         &card.worklocation,
                      &card.companycode,  &card.shopName,      &card.lableObjectID,     &card.userMedalId,
                      &card.photoname,    &card.signature};
}

// Binds 35 values: the 34 of kColumns and then jid, which is the last placeholder in both the
// UPDATE and the INSERT, so either query can be passed. False means that no row changed or that
// the statement failed.
bool changesRow(QSqlQuery& query, const FriendData& contact)
{
    const VcardInfo& card = contact.vcardInfo;
    for (const QString* text : textsOf(contact))
        query.addBindValue(*text);
    for (const int number :
         std::initializer_list<int>{contact.ismyfriend, contact.isoutsidefriend, card.isemployee, card.samllversion,
                                    card.fullversion, card.authType, card.gloryLevel})
        query.addBindValue(number);
    // Bound as a word, unlike the flags above, which go in as numbers.
    query.addBindValue(card.isAdmin ? QStringLiteral("true") : QStringLiteral("false"));
    query.addBindValue(contact.jid);
    return query.exec() && query.numRowsAffected() > 0;
}

void saveBare(const QList<FriendData>& contacts)
{
    const QString columns = kColumns;
    QSqlDatabase db = DB::getThreadDatabase();
    db.transaction();
    QSqlQuery update(db);
    // Each comma gains a placeholder before it and the last column gets its own: "a, b" becomes "a
    // = ?, b = ?".
    update.prepare("UPDATE localfriendNew SET " + QString(columns).replace(",", " = ?,") + " = ? WHERE jid = ?");
    QSqlQuery insert(db);
    // 33 commas plus 2 give 35 placeholders, for the 34 columns and jid; iscooperate takes the
    // literal 0.
    insert.prepare("INSERT INTO localfriendNew (" + columns + ", jid, iscooperate) VALUES (" +
                   QString("?, ").repeated(columns.count(',') + 2) + "0)");

    for (const FriendData& contact : contacts) {
        if (!changesRow(update, contact))
            changesRow(insert, contact);
    }
    db.commit();
}

/// The same contacts for every revision, with other texts.
QList<FriendData> makeRoster(int revision)
{
    QList<FriendData> contacts;
    for (int number = 0; number < kContactCount; ++number) {
        FriendData contact(QString("contact%1").arg(number));
        contact.ismyfriend = true;
        // Contact 7 gets 联系人7-1 and then 联系人7-2 in all its texts, while its jid stays contact7, so
        // the second save finds the row of the first.
        for (QString* text : textsOf(contact))
            *text = QString("联系人%1-%2").arg(number).arg(revision);
        contacts.append(contact);
    }
    return contacts;
}

template <auto save>
void measure(benchmark::State& state)
{
    TestAccount account;
    account.openAccount("roster");
    const QList<FriendData> first = makeRoster(1);
    const QList<FriendData> second = makeRoster(2);

    for (auto _ : state) {
        state.PauseTiming();
        // Emptied off the clock, so that in each pass the first save inserts and the second
        // updates.
        queryFile(account.accountFile("basicInfo.db"), "DELETE FROM localfriendNew");
        state.ResumeTiming();
        save(first);
        save(second);
    }
    // Texts of the first revision end in -1, so a search for -2 finds a contact only if the second
    // save reached it.
    if (DBLocalFriend::searchFriendInfo("-2").size() != kContactCount)
        state.SkipWithError("contacts were lost");
}

const Ratio roster("roster", 1.3, measure<DBLocalFriend::batchSaveFriendInfoList>, measure<saveBare>);

} // namespace
