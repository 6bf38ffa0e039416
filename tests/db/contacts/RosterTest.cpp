#include "db/contacts/DBBlackList.h"
#include "db/contacts/DBDeletedFriend.h"
#include "db/contacts/DBLocalFriend.h"
#include "records/DefaultPictures.h"
#include "support/BasicInfoFixture.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

FriendData myFriend(const QString& jid, const QString& nickname = {})
{
    FriendData contact(jid);
    contact.ismyfriend = true;
    contact.vcardInfo.nickname = nickname;
    return contact;
}

/// Each text of a contact, by the column that stores it.
QMap<QString, QString*> textsOf(FriendData& contact)
{
    VcardInfo& card = contact.vcardInfo;
    return {{"mysetname", &contact.mysetname},
            {"extension2", &contact.extension2},
            {"groupid", &contact.groupid},
            {"extension1", &contact.extension1},
            {"nickname", &card.nickname},
            {"accountuid", &card.accountuid},
            {"accountno", &card.accountno},
            {"signature", &card.signature},
            {"sex", &card.sex},
            {"photoname", &card.photoname},
            {"department", &card.department},
            {"fulldepartment", &card.fulldepartment},
            {"profession", &card.profession},
            {"systemmobile", &card.systemmobile},
            {"otherphone", &card.otherphone},
            {"extensionnum", &card.extensionnum},
            {"mail", &card.mail},
            {"leadername", &card.leadername},
            {"leaderuid", &card.leaderuid},
            {"worklocation", &card.worklocation},
            {"companycode", &card.companycode},
            {"namePY", &card.namePY},
            {"shopName", &card.shopName},
            {"lableObjectID", &card.lableObjectID},
            {"firstNameLatterPY", &card.firstNameLatterPY},
            {"userMedalId", &card.userMedalId}};
}

/// A friend each of whose texts is its column's name in angle brackets, followed by the suffix.
FriendData filledFriend(const QString& jid, const QString& suffix = {})
{
    FriendData contact = myFriend(jid);
    const auto texts = textsOf(contact);
    for (const QString& column : texts.keys())
        *texts[column] = '<' + column + '>' + suffix;
    return contact;
}

/// The columns whose values a record has from filledFriend.
QStringList filledColumns(FriendData contact)
{
    QStringList columns;
    const auto texts = textsOf(contact);
    for (const QString& column : texts.keys()) {
        if (texts[column]->startsWith('<' + column + '>'))
            columns.append(column);
    }
    return columns;
}

QStringList ids(const QList<FriendData>& contacts)
{
    return each(contacts, &FriendData::jid);
}

CRosterInfoData group(const QString& id, const QString& name)
{
    return {id, 0, name, {}};
}

QString describe(const QList<GroupData>& groups)
{
    return each(groups, [](const GroupData& one) { return one.groupId + '=' + one.groupName; }).join(',');
}

class Roster : public BasicInfoFixture
{
protected:
    /// What the worker answers about the groups, as this thread receives it.
    QString groupInfo(const QString& myJid)
    {
        QString answer;
        QObject receiver;
        QObject::connect(
            worker, &BasicInfoDBOperateThread::signal_getGroupVersionInfoResult, &receiver,
            [&](const QList<GroupData>& inner, const QList<GroupData>& outer, int innerVersion, int outerVersion) {
                EXPECT_EQ(QThread::currentThread(), receiver.thread());
                answer = joined(describe(inner), describe(outer), innerVersion, outerVersion);
            });
        worker->getGroupVersionInfo(myJid);
        await();
        return answer;
    }
};

using BlackList = BasicInfoFixture;
using DeletedFriends = BasicInfoFixture;

} // namespace

TEST_F(Roster, EveryTextIsStoredInItsColumnAndReadBack)
{
    for (const char* suffix : {"inserted", "it's updated %2 ?"}) {
        FriendData saved = filledFriend("o'neil", suffix);
        worker->batchSaveFriendInfoList({saved});

        const QStringList columns = textsOf(saved).keys();
        const auto texts = [](FriendData contact) {
            return each(textsOf(contact), [](QString* text) { return *text; });
        };
        EXPECT_THAT(stored("SELECT " + columns.join(',') + " FROM localfriendNew"),
                    ElementsAre(texts(saved).join('|')));
        EXPECT_EQ(texts(DBLocalFriend::getFriendInfoByJid("o'neil")), texts(saved));
    }
    EXPECT_EQ(DBLocalFriend::getFriendInfoByJid("nobody").jid, "");
}

TEST_F(Roster, NumbersAndFlagsKeepTheirStoredForms)
{
    FriendData contact("ann");
    contact.isoutsidefriend = true;
    VcardInfo& card = contact.vcardInfo;
    card.isAdmin = true;
    card.isemployee = false;
    card.samllversion = 2;
    card.fullversion = 3;
    card.authType = 4;
    card.gloryLevel = -5;
    worker->batchSaveFriendInfoList({contact, myFriend("bob")});

    EXPECT_THAT(stored("SELECT ismyfriend, isoutsidefriend, isadmin, isemployee, samllversion, fullversion, authType, "
                       "gloryLevel FROM localfriendNew"),
                ElementsAre("0|1|true|0|2|3|4|-5", "1|0|false|1|-1|-1|0|0"));
    const auto numbers = [](const FriendData& one) {
        const VcardInfo& its = one.vcardInfo;
        return joined(one.ismyfriend, one.isoutsidefriend, its.isAdmin, its.isemployee, its.samllversion,
                      its.fullversion, its.authType, its.gloryLevel);
    };
    EXPECT_THAT(each(DBLocalFriend::getAllFriendInfo(), numbers), ElementsAre("0|1|1|0|2|3|4|-5", "1|0|0|1|-1|-1|0|0"));
    EXPECT_EQ(DBLocalFriend::getFriendSamllVersion("ann"), 2);
    EXPECT_EQ(DBLocalFriend::getFriendFullVersion("ann"), 3);
    EXPECT_EQ(DBLocalFriend::getFriendFullVersion("nobody"), -1);

    stored("UPDATE localfriendNew SET fullversion = NULL, gloryLevel = 65537");
    EXPECT_EQ(DBLocalFriend::getFriendFullVersion("ann"), 0);
    EXPECT_EQ(DBLocalFriend::getFriendInfoByJid("ann").vcardInfo.gloryLevel, 1);
}

TEST_F(Roster, UpdateKeepsForeignColumnsAndEmptiesUnsetTexts)
{
    const QString select = "SELECT issys, birthday, iscooperate, mail, signature FROM localfriendNew";
    QList<FriendData> contacts{myFriend("ann")};
    DBLocalFriend::batchSaveFriendInfoList(contacts);
    EXPECT_THAT(stored(select), ElementsAre("NULL|NULL|0|NULL|NULL"));

    stored("UPDATE localfriendNew SET issys = 's', birthday = 'b', iscooperate = 1, mail = 'm'");
    contacts[0].vcardInfo.signature = "one\\ntwo\nthree";
    DBLocalFriend::batchSaveFriendInfoList(contacts);
    EXPECT_THAT(stored(select), ElementsAre("s|b|1||onetwo\nthree"));
}

TEST_F(Roster, ContactThatFailsDoesNotStopItsBatch)
{
    refuse("localfriendNew", "NEW.jid = 'bad'");
    worker->batchSaveFriendInfoList({myFriend("ann"), myFriend("bad"), myFriend("", "old"), myFriend("", "new")});
    EXPECT_THAT(stored("SELECT jid, nickname FROM localfriendNew"), ElementsAre("ann|NULL", "|new"));
    EXPECT_TRUE(DBLocalFriend::isExistFriend("ann"));
    EXPECT_FALSE(DBLocalFriend::isExistFriend("bad"));
    EXPECT_FALSE(DBLocalFriend::isExistFriend(""));
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds("[DBLocalFriend.cpp:"), Holds("1条语句失败"), Holds("no"))));
}

TEST_F(Roster, ListsLeaveOutOnlyFormerFriendsAndTheHiddenGroup)
{
    FriendData hidden = myFriend("hidden", "name");
    hidden.groupid = "-1";
    FriendData both = myFriend("both", "name");
    both.isoutsidefriend = true;
    worker->batchSaveFriendInfoList({myFriend("ungrouped", "name"), myFriend("former", "name"), hidden, both});
    worker->delFriendInfoByJid("me", "former", true);
    worker->delFriendInfoByJid("me", "both", true);
    worker->delFriendInfoByJid("me", "ungrouped", false);
    await();

    EXPECT_THAT(ids(DBLocalFriend::getAllFriendInfo()), UnorderedElementsAre("ungrouped", "both"));
    EXPECT_THAT(DBLocalFriend::searchFriendInfo("name").keys(), ElementsAre("both", "ungrouped"));
    EXPECT_THAT(ids(DBLocalFriend::getFriendInfoByJids({"hidden", "former", "no'body"})),
                UnorderedElementsAre("hidden", "former"));
    EXPECT_THAT(DBLocalFriend::getFriendInfoByJids({}), IsEmpty());
}

TEST_F(Roster, SearchLooksAtNamesAndNumbersWithWildcards)
{
    FriendData contact = filledFriend("ann");
    DBLocalFriend::batchSaveFriendInfoList({contact});

    QStringList searched;
    for (const QString& column : textsOf(contact).keys()) {
        if (DBLocalFriend::searchFriendInfo(column + '>').contains("ann"))
            searched.append(column);
    }
    EXPECT_THAT(searched, UnorderedElementsAre("mysetname", "extension2", "nickname", "namePY", "accountno",
                                               "systemmobile", "otherphone", "extensionnum"));
    EXPECT_THAT(DBLocalFriend::searchFriendInfo("N_CK%ME").keys(), ElementsAre("ann"));
}

TEST_F(Roster, GroupNamesAreJoinedButListsNameTheServiceContactsGroup)
{
    worker->saveGroup(group("<groupid>", "Team"));
    worker->saveOutsideFriendGroup(group("<extension1>", "Clients"));
    worker->batchSaveFriendInfoList({filledFriend("ann"), filledFriend("tq4419027735")});
    await();

    const auto groups = [](const FriendData& one) { return joined(one.groupName, one.friendGroupName); };
    EXPECT_THAT(each(DBLocalFriend::getAllFriendInfo(), groups), ElementsAre("Team|Clients", "service|Clients"));
    EXPECT_EQ(groups(DBLocalFriend::getFriendInfoByJid("tq4419027735")), "Team|Clients");
}

TEST_F(Roster, NamesPhotoAndInitialsChangeOnTheirOwn)
{
    DBLocalFriend::batchSaveFriendInfoList({myFriend("ann", "安"), myFriend("nameless")});
    EXPECT_TRUE(DBLocalFriend::hasFriendWithoutFirstNamePY());

    worker->updateFriendMysetName("ann", "小安", "xiaoan");
    worker->updateFriendPhotoName("ann", "ann.png");
    worker->updateFriendFirstNamePY({{"ann", "a"}, {"nobody", "n"}});
    EXPECT_THAT(stored("SELECT jid, mysetname, extension2, photoname, firstNameLatterPY FROM localfriendNew"),
                ElementsAre("ann|小安|xiaoan|ann.png|a", "nameless|NULL|NULL|NULL|NULL"));
    EXPECT_FALSE(DBLocalFriend::hasFriendWithoutFirstNamePY());
    EXPECT_EQ(DBLocalFriend::getFriendInfoByJid("ann").vcardInfo.localHeadImage, CommonFun::getAvatarPath("ann.png"));
}

TEST_F(Roster, TheTwoKindsOfGroupsStayApart)
{
    for (const char* id : {"-1", "1", "2", "3"}) {
        worker->saveGroup(group(id, "in"));
        worker->saveOutsideFriendGroup(group(id, "out"));
    }
    worker->saveGroup(group("1", "it's"));
    worker->updateGroup("2", "renamed");
    worker->updateGroup("9", "unknown");
    worker->delGroupById("3");
    worker->updateOutsideFriendGroup("3", "partners");
    worker->delOutsideFriendGroupById("1");

    EXPECT_EQ(groupInfo("me"), "1=it's,2=renamed|-1=out,2=out,3=partners|-1|-1");
}

TEST_F(Roster, EmptyGroupVersionCanBeReplaced)
{
    worker->saveGroupFriendVersion("me", "");
    worker->saveOutsideGroupFriendVersion("me", "8");
    EXPECT_EQ(groupInfo("me"), "||0|8");

    worker->saveGroupFriendVersion("me", "7");
    EXPECT_EQ(groupInfo("me"), "||7|8");
    EXPECT_EQ(groupInfo("other"), "||-1|-1");
}

TEST_F(BlackList, KeepsSixFieldsOfEachUserWithAnId)
{
    refuse("friendsblacklist", "NEW.uid = 'bad'");
    worker->saveBatchBlackList({myFriend("ann"), myFriend(""), myFriend("bad"), myFriend("bob"), myFriend("cy")});
    stored("UPDATE friendsblacklist SET lid = 'kept' WHERE uid = 'bob'");
    FriendData bob = filledFriend("bob");
    bob.vcardInfo.samllversion = 6;
    worker->saveBatchBlackList({bob});

    EXPECT_THAT(stored("SELECT * FROM friendsblacklist LIMIT 2"),
                ElementsAre("ann|NULL|NULL|NULL|-1|NULL|NULL|NULL",
                            "bob|<nickname>|<accountno>|<signature>|6|<photoname>|<companycode>|kept"));
    EXPECT_THAT(
        takeErrors(),
        ElementsAre(Holds("]: DBBlackList::saveBatchBlackList(),ERROR:保存黑名单失败.strUids=bad，数据库错误:no")));
    EXPECT_THAT(DBBlackList::getBlackListUids(), UnorderedElementsAre("ann", "bob", "cy"));

    const QList<FriendData> page = DBBlackList::getBlackListByPage(2, 1);
    ASSERT_THAT(ids(page), ElementsAre("bob", "cy"));
    EXPECT_THAT(filledColumns(page[0]), ElementsAre("accountno", "companycode", "nickname", "photoname", "signature"));
    EXPECT_EQ(page[0].vcardInfo.samllversion, 6);
}

TEST_F(BlackList, DeletionReportsAnyFailureAndStillRemovesTheRest)
{
    worker->saveBatchBlackList({myFriend("ann"), myFriend("stuck"), myFriend("bob"), myFriend("cy")});
    worker->deleteBlackListById({"cy"});
    stored("CREATE TRIGGER stick BEFORE DELETE ON friendsblacklist WHEN OLD.uid = 'stuck' "
           "BEGIN SELECT RAISE(ABORT, 'no'); END");

    EXPECT_FALSE(DBBlackList::deleteBlackListById({"ann", "stuck", "bob"}));
    EXPECT_THAT(DBBlackList::getBlackListUids(), ElementsAre("stuck"));
    EXPECT_TRUE(DBBlackList::deleteBlackListById({"nobody"}));
    EXPECT_TRUE(DBBlackList::deleteBlackListById({}));
}

TEST_F(DeletedFriends, AreListedWithWhatTheRosterKnows)
{
    worker->batchSaveFriendInfoList({filledFriend("ann")});
    for (const char* jid : {"ann", "unknown", "back"})
        worker->saveDeletedFriend(jid);
    worker->deleteFromTable("ann", "back");
    await();

    EXPECT_FALSE(DBDeletedFriend::saveDeletedFriend("ann"));
    EXPECT_EQ(DBDeletedFriend::getDeletedFriendCount(), 2);
    const QMap<QString, FriendData> deleted = DBDeletedFriend::getDeletedFriendList();
    EXPECT_THAT(deleted.keys(), ElementsAre("ann", "unknown"));
    EXPECT_THAT(filledColumns(deleted["ann"]),
                ElementsAre("accountno", "accountuid", "companycode", "extension2", "firstNameLatterPY", "mysetname",
                            "namePY", "nickname", "photoname"));
    EXPECT_TRUE(deleted["ann"].vcardInfo.isemployee);
    EXPECT_FALSE(deleted["unknown"].vcardInfo.isemployee);
    EXPECT_EQ(deleted["unknown"].vcardInfo.localHeadImage, kDefaultHeadImage);
}
