/*
 * Checks how rooms, their members and their notices are stored, changed, listed and searched.
 * Writes mostly go through worker, and their effects are read with stored(), which runs SQL
 * directly, or with the static functions of DBMuc and DBRoomNotice. Results of worker requests are
 * looked at only after a stored() or await() call, an order new tests should keep. Answers that
 * arrive as signals are collected by lambdas and compared after await().
 */
#include "db/rooms/DBMuc.h"
#include "db/rooms/DBRoomNotice.h"
#include "support/BasicInfoFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Worker = BasicInfoDBOperateThread;

namespace {

// A room with nearly every field set to a value of its own, so that a mixed-up column shows in the
// stored row.
MucData fullRoom()
{
    MucData room("r");
    // The quote would end an SQL text literal, and %1 would be replaced by a later QString::arg(),
    // so the name comes back whole only if neither happens to it.
    room.roomName = "O'Room %1";
    room.ownerJid = "owner";
    room.memberCount = "12";
    room.createTime = "created";
    room.version = "v1";
    room.classify = 3;
    room.noticesubject = "subject";
    room.noticecontent = "content";
    room.headImage = "head";
    room.isOpenBarCode = room.isAutoRelease = room.isOpenWaterMark = room.isChatDisable = room.isOwnerAtAll = true;
    room.isInnerMuc = false;
    room.companyCode = "company";
    room.namePY = "py";
    room.maxUsers = 500;
    // The empty entry in the middle must survive being joined to "a,,b" and split again.
    room.subOwners = QStringList{"a", "", "b"};
    room.roomnumber = "77";
    room.largeRoomType = 2;
    room.roomRemarks = "remark";
    room.roomRemarksPY = "rpy";
    return room;
}

MucData named(const QString& id, const QString& namePY)
{
    MucData room(id);
    room.namePY = namePY;
    return room;
}

// The signature in capitals serves as its PY form, so a test can tell the two columns apart:
// "sign" is stored beside "SIGN".
MucMemberData member(const QString& id, const QString& signature = {})
{
    MucMemberData member(id);
    member.mucsignature = signature;
    member.mucsignaturePY = signature.toUpper();
    return member;
}

template <typename Rooms>
QStringList ids(const Rooms& rooms)
{
    return each(rooms, &MucData::roomJid);
}

} // namespace

using Rooms = BasicInfoFixture;

TEST_F(Rooms, EveryColumnIsStoredAndReadBack)
{
    MucData room = fullRoom();
    worker->updateMuc("me", room);
    // The owner appears twice because saving a room also writes ownerJid to managerJid, the column
    // after it.
    EXPECT_THAT(stored("SELECT * FROM mucrecord"),
                ElementsAre("me|r|O'Room %1|owner|owner|12|created|v1|0||3|subject|content|T|T|head|1|0|NULL|1|0|"
                            "company|py|500|1|a,,b|0|77|0|1|2|remark|rpy"));

    // The flag was saved as true but isn't expected to survive the round trip, so the room to
    // compare with is adjusted.
    room.isAutoRelease = false;
    // The same row is read in three ways. The search text differs in case and has an underscore in
    // place of an "o", which matches as a wildcard; the unknown id x must not disturb the lookup
    // of r.
    for (const MucData& read : {DBMuc::getMucData("r"), DBMuc::getMucDataByJids({"r", "x"}).value("r"),
                                DBMuc::searchLocalMucData("o'r_om").value(0)}) {
        EXPECT_TRUE(MucData::sameContent(read, room));
        EXPECT_EQ(joined(read.roomJid, read.version, read.noticesubject, read.noticecontent, read.companyCode,
                         read.namePY, read.roomRemarksPY),
                  "r|v1|subject|content|company|py|rpy");
    }
    EXPECT_EQ(DBMuc::getSubOwners("r"), room.subOwners);

    stored("UPDATE mucrecord SET isChatDisable = 2");
    // Reading one room takes any value like 2 as true, while the search below reads the same 2 as
    // false.
    EXPECT_TRUE(DBMuc::getMucData("r").isChatDisable);
    // The fallback has isChatDisable set, so a search that finds nothing fails here instead of
    // passing unnoticed. The text "rpy" is the room's roomRemarksPY, which the search covers too.
    EXPECT_FALSE(DBMuc::searchLocalMucData("rpy").value(0, room).isChatDisable);
}

TEST_F(Rooms, SingleColumnRequestsChangeTheirOwnColumnsOfTheirOwnRoom)
{
    worker->updateMuc("me", fullRoom());
    worker->updateMuc("me", MucData("other"));
    // The other room's row is kept for comparison, so an update that forgets its room condition is
    // noticed.
    const QStringList other = stored("SELECT * FROM mucrecord WHERE roomJid != 'r'");

    worker->updateMucClassify("r", MucData::MucClassify(5));
    // This empties managerJid and leaves ownerJid alone, so the two columns differ from here on.
    worker->updateMucManager("r", "");
    worker->updateMucNotice("r", "s2", "c2");
    worker->updateMucVersion("r", "v2");
    worker->updateMucHeadImage("r", "");
    worker->updateMucIsOpenBarCode("r", false);
    worker->updateMucIsOpenJoinValidate("r", true);
    worker->updateMucIsOpenWaterMark("r", false);
    worker->updateMucIsChatDisable("r", false);
    worker->updateSubOwners("r", {});
    worker->updateRoomNumberEnableSearch("r", true);
    worker->updateRoomOwnerAtAll("r", false);
    // One request changes two columns: the type becomes 4 and the maximum of users 9000.
    worker->updateLargRoomType("r", 4, 9000);
    worker->updateRoomRemarks("r", "m2", "mp2");
    // Updating an unknown room must not create it; a new row would show up in the comparison of
    // the other rooms.
    worker->updateMucVersion("unknown", "v3");

    EXPECT_THAT(stored("SELECT * FROM mucrecord WHERE roomJid = 'r'"),
                ElementsAre("me|r|O'Room %1|owner||12|created|v2|0||5|s2|c2|T|T||0|1|NULL|0|0|"
                            "company|py|9000|0||0|77|1|0|4|m2|mp2"));
    EXPECT_EQ(stored("SELECT * FROM mucrecord WHERE roomJid != 'r'"), other);
    // An empty image in the database is read as the default that a new MucData has.
    EXPECT_EQ(DBMuc::getMucData("r").headImage, MucData().headImage);
    EXPECT_EQ(DBMuc::getMucVersion("r"), "v2");
    EXPECT_EQ(DBMuc::getMucVersion("unknown"), "-1");
}

TEST_F(Rooms, ExitedRoomComesBackWithItsFirstAccountOwnerAndVersion)
{
    worker->updateMuc("me", fullRoom());
    // "F" goes to isExist: leaving a room keeps its row and its data.
    worker->updateMucIsExit("r", "F");
    await();
    EXPECT_TRUE(DBMuc::isExitRoom("r"));
    // An exited room is answered with an empty id, while lookups by id list, the local ids and the
    // exited ids below still return r.
    EXPECT_EQ(DBMuc::getMucData("r").roomJid, "");
    EXPECT_THAT(DBMuc::getAllMyLocalMucData(false, false) + DBMuc::searchLocalMucData(""), IsEmpty());
    EXPECT_THAT(DBMuc::getMucDataByJids({"r"}).keys() + DBMuc::getLocalRoomJids() + DBMuc::getExitRoomJids("me"),
                ElementsAre("r", "r", "r"));
    // Exited rooms belong to the account that saved them, so a stranger sees none.
    EXPECT_THAT(DBMuc::getExitMucData("stranger").keys() + DBMuc::getExitRoomJids("stranger"), IsEmpty());
    const MucData exited = DBMuc::getExitMucData("me").value("r");
    // The owner is left empty in this answer although the row still holds it.
    EXPECT_EQ(joined(exited.roomName, exited.headImage, exited.namePY, exited.ownerJid), "O'Room %1|head|py|");

    MucData again = named("r", "new");
    again.ownerJid = "heir";
    worker->updateMuc("stranger", again);
    // Saving the room again keeps jid, ownerJid and version from the first time, even though a
    // stranger names a new owner. The heir goes into managerJid, namePY is replaced and isExist
    // returns to T.
    EXPECT_THAT(stored("SELECT jid, ownerJid, version, managerJid, namePY, isExist FROM mucrecord"),
                ElementsAre("me|owner|v1|heir|new|T"));
    EXPECT_FALSE(DBMuc::isExitRoom("r"));
}

TEST_F(Rooms, RoomListAnswersWithOneSignalForEachOrder)
{
    QStringList answers;
    // As the context object of the connections, it has the lambdas run in this thread while
    // await() waits. It is declared after answers so that it is destroyed first and no lambda
    // outlives the list it writes to.
    QObject receiver;
    QObject::connect(worker, &Worker::signal_getAllMyLocalMucDataResult, &receiver,
                     [&](const QList<MucData>& rooms) { answers << "stored " + ids(rooms).join(','); });
    QObject::connect(worker, &Worker::signal_getAllMyLocalMucDataOrderSortResult, &receiver,
                     [&](const QList<MucData>& rooms) { answers << "sorted " + ids(rooms).join(','); });

    // The order by namePY reverses the stored one, as "a" comes before "z". The room with an empty
    // id is in neither answer.
    for (const MucData& room : {named("1", "z"), named("", "m"), named("2", "a")})
        worker->updateMuc("me", room);
    worker->getAllMyLocalMucData(false);
    worker->getAllMyLocalMucData(true);
    await();
    EXPECT_THAT(answers, ElementsAre("stored 1,2", "sorted 2,1"));
}

TEST_F(Rooms, ListVersionSavedEmptyCanBeChanged)
{
    EXPECT_EQ(DBMuc::getRoomIdVersion("me"), "0");
    DBMuc::saveRoomIdVersion("me", "");
    // A saved empty version differs from a missing one, which reads as "0". Both saves end up in
    // the same row.
    EXPECT_EQ(DBMuc::getRoomIdVersion("me"), "");
    worker->saveRoomIdVersion("me", "7");
    EXPECT_THAT(stored("SELECT * FROM mucroomidversion"), ElementsAre("me|7"));
}

TEST_F(Rooms, MembersKeepOneRowEachAndAFailureSparesTheRest)
{
    // The condition names the new row as a trigger does, so that writing the member bad fails in
    // the middle of the list.
    refuse("mucmembers", "NEW.memberJid = 'bad'");
    // Member b comes after the refused one and must still be saved. Member a comes twice, and the
    // last signature, x, wins.
    worker->saveMucMember("r", {member("a", "old"), member("bad"), member("b", "y"), member("a", "x")});
    worker->saveMucMember("r", {member({}, "1"), member({}, "2")});
    // Setting the signature of a member who isn't stored yet adds the row.
    worker->updateMuSignature("other", "a", "s", "spy");
    // The key of the map decides whose signature it is: the entry under c has an empty id inside
    // and is stored as c.
    worker->updateMuSignatureList("r", {{"b", {"a", "t", "tpy"}}, {"c", {"", "u", "upy"}}});
    EXPECT_THAT(stored("SELECT * FROM mucmembers"),
                UnorderedElementsAre("r|a|x|X", "r|b|t|tpy", "r||2|2", "other|a|s|spy", "r|c|u|upy"));

    // The row with the empty member id stays in the table but is left out of the lists and of the
    // count, which gives 3 for four rows.
    EXPECT_THAT(DBMuc::getMucMemberJids("r"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(DBMuc::getRoomMemberByJid("r", false).keys(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(DBMuc::getRoomMemberCount("r", "a"), 3);
    EXPECT_EQ(DBMuc::getMuSignature("other", "a"), "s");
    EXPECT_TRUE(DBMuc::isExistMucMember("r", "c"));
    EXPECT_FALSE(DBMuc::isExistMucMember("other", "c"));
}

TEST_F(Rooms, DeletesTakeOnlyMembersOfTheirRoomHoweverLongTheList)
{
    worker->updateMuc("me", MucData("r"));
    for (const char* room : {"r", "other"})
        worker->saveMucMember(room, {member("a"), member("b'?"), member("c")});
    // This id holds a quote and a question mark, the sign for an SQL parameter, and must be
    // matched as plain text.
    QStringList many{"b'?"};
    // The list is far longer than the 32766 parameters that SQLite allows in a statement by
    // default, so one parameter for each id wouldn't do.
    for (int number = 0; number < 260'000; ++number)
        many.append(QString::number(number));

    worker->deleteMucMember("r", "a");
    // An empty list must delete nobody, not everybody in the room.
    worker->batchDeleteMucMember("r", {});
    worker->batchDeleteMucMember("r", many);
    EXPECT_THAT(stored("SELECT memberJid FROM mucmembers WHERE roomJid = 'r'"), ElementsAre("c"));
    EXPECT_TRUE(DBMuc::isExistRoom("r"));

    worker->deleteMuc("r");
    // Deleting the room takes its remaining member c along, while the three members of the other
    // room stay.
    EXPECT_THAT(stored("SELECT roomJid FROM mucmembers"), ElementsAre("other", "other", "other"));
    EXPECT_FALSE(DBMuc::isExistRoom("r"));
    // A room that isn't stored is answered with the id that was asked for, unlike an exited room,
    // whose id comes back empty.
    EXPECT_EQ(DBMuc::getMucData("r").roomJid, "r");
}

TEST_F(Rooms, MembersAreCompletedFromTheRosterAndFoundByIt)
{
    // Only a has a roster row. Its samllversion of -5 is expected back as -1 and its
    // isoutsidefriend of 2 as 0.
    stored("INSERT INTO localfriendNew (jid, nickname, namePY, mysetname, extension2, accountno, companycode, "
           "photoname, samllversion, ismyfriend, isemployee, isoutsidefriend, systemmobile) "
           "VALUES ('a', 'nick', 'npy', 'mine', 'mpy', 'no', 'co', 'photo', -5, 1, '1', 2, '139')");
    QString answeredRoom;
    QMap<QString, MucMemberData> members;
    QObject receiver;
    QObject::connect(worker, &Worker::signal_getLocalRoomMembersDataResult, &receiver,
                     [&](const QString& room, const QMap<QString, MucMemberData>& answer) {
                         answeredRoom = room;
                         members = answer;
                     });
    worker->saveMucMember("r", {member("a", "sign"), member("b", "guest")});
    worker->getRoomMemberByJid("r");
    await();

    const auto describe = [](const MucMemberData& m) {
        return joined(m.memberJid, m.mucsignature, m.mucsignaturePY, m.nickname, m.namePY, m.mysetname, m.extension2,
                      m.accountno, m.companycode, m.samllversion, m.ismyfriend, m.isemployee, m.isoutsidefriend);
    };
    EXPECT_EQ(answeredRoom, "r");
    // Member b isn't in the roster, so the roster fields are empty or 0 and the membership's own
    // signature is kept.
    EXPECT_THAT(each(members, describe),
                ElementsAre("a|sign|SIGN|nick|npy|mine|mpy|no|co|-1|1|1|0", "b|guest|GUEST|||||||0|0|0|0"));
    EXPECT_EQ(members["a"].photoname, "photo");
    EXPECT_THAT(members["b"].headImagePath, Holds("defaultHead.png"));

    // Each text fits another field of a, from the nickname to the signature; "1_9" finds the
    // mobile number 139, its underscore matching any character.
    for (const char* text : {"ick", "npy", "mine", "mpy", "no", "1_9", "sign"})
        EXPECT_THAT(DBMuc::searchRoomMember("r", text).keys(), ElementsAre("a")) << text;
    // An empty text doesn't widen the search beyond the given room.
    EXPECT_THAT(DBMuc::searchRoomMember("other", "").keys(), IsEmpty());
}

TEST_F(Rooms, SearchByMemberFindsLocalRoomsWithAMatchingEmployee)
{
    // "ke" is part of firstNameLatterPY for all three, so the guest can be ruled out only by
    // isemployee being 0.
    stored("INSERT INTO localfriendNew (jid, nickname, firstNameLatterPY, isemployee) "
           "VALUES ('a', 'Ann', 'key', '1'), ('b', 'Ann', 'key', '1'), ('guest', 'Gus', 'key', '0')");
    for (const MucData& room : {fullRoom(), MucData("exited"), MucData("guests")})
        worker->updateMuc("me", room);
    // The room unsaved has members but no row in mucrecord, and so can't be found.
    for (const char* room : {"r", "exited", "unsaved"})
        worker->saveMucMember(room, {member("a"), member("b")});
    // The stranger has the text in the signature but no roster row, which isn't enough for this
    // search.
    worker->saveMucMember("guests", {member("guest"), member("stranger", "key")});
    worker->updateMucIsExit("exited", "F");

    QStringList found;
    QObject receiver;
    QObject::connect(worker, &Worker::signal_searchLocalMucDataByMemberResult, &receiver,
                     [&](const QString& text, const QList<MucData>& rooms) {
                         for (const MucData& room : rooms)
                             found << joined(text, room.roomJid, room.searchNickname, room.roomRemarks,
                                             room.roomnumber);
                     });
    worker->searchLocalMucDataByMember("ke");
    await();
    // Both members of r match, yet the room comes once, with the matching nickname. Its number is
    // empty in this answer although 77 is stored.
    EXPECT_THAT(found, ElementsAre("ke|r|Ann|remark|"));
}

TEST_F(Rooms, NoticeIsReplacedUnderTheGivenRoom)
{
    // The room passed as the first argument counts, not the one inside the notice, so nothing is
    // stored under "ignored".
    EXPECT_TRUE(DBRoomNotice::updateNotice("r", {"ignored", "old"}));
    EXPECT_FALSE(DBRoomNotice::getReadStatus("r"));
    // The time is above the range of 32 bits and must be kept as a 64-bit number all the way. The
    // notice replaces the old one and is marked as read.
    worker->updateNotice("r", {"ignored", "id", "user", "it's", "text", 5'000'000'000, true, "editor"});
    EXPECT_THAT(stored("SELECT * FROM roomnotice"), ElementsAre("r|id|it's|text|1|user|5000000000|editor"));

    const NoticeData n = DBRoomNotice::getAllNotice().value("r");
    EXPECT_EQ(joined(n.roomjid, n.noticeid, n.noticetitle, n.noticecontent, n.userid, n.updatetime, n.modifier),
              "r|id|it's|text|user|5000000000|editor");
    EXPECT_TRUE(DBRoomNotice::getReadStatus("r"));
    EXPECT_EQ(DBRoomNotice::getNoticeId("r"), "id");
    EXPECT_EQ(DBRoomNotice::getNotice("ignored").roomjid, "");
}

TEST_F(Rooms, OnlyTheMembershipProbeLogsAFailure)
{
    // With the tables gone, every call below fails in the database, not for lack of a matching
    // row.
    for (const QString table : {"mucrecord", "mucmembers", "roomnotice"})
        stored("DROP TABLE " + table);
    EXPECT_FALSE(DBMuc::updateMuc("me", fullRoom()));
    EXPECT_FALSE(DBMuc::updateMucManager("r", "a"));
    EXPECT_FALSE(DBRoomNotice::updateNotice("r", {}));
    EXPECT_EQ(DBMuc::getRoomMemberCount("r", "a"), 0);
    // A failed probe gives the same answer as a missing room, so the logged error is what tells
    // the two apart.
    EXPECT_FALSE(DBMuc::isExistRoom("r"));
    EXPECT_THAT(takeErrors(),
                ElementsAre(testing::AllOf(Holds("[DBMuc.cpp:"),
                                           Holds("DBMuc::isExistRoom,ERROR:失败.roomJid=r，数据库错误:"))));
}
