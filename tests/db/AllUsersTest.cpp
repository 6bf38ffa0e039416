/*
 * Checks the table of known accounts that CAllUserInfoDB keeps in UserInfo.db: saving, flags,
 * phone numbers and failures. The fixture opens the database before each test, and usersSql looks
 * at the file directly where the class has no getter for what is checked.
 */
#include "db/CAllUserInfoDB.h"
#include "support/AccountFixture.h"

using testing::ElementsAre;

class AllUsers : public ClosedAccountFixture
{
protected:
    AllUsers() { EXPECT_TRUE(CAllUserInfoDB::openDB()); }

    static QStringList usersSql(const QString& statement)
    {
        return queryFile(CommonFun::getEnvDataFolder() + "/UserInfo.db", statement);
    }
};

TEST_F(AllUsers, SavingAgainKeepsWhatIsNotGivenAndMakesTheAccountTheLatest)
{
    ASSERT_TRUE(CAllUserInfoDB::saveUserInfo("Acme", "O'Neil", "100", "u1"));
    ASSERT_TRUE(CAllUserInfoDB::saveUserInfoWithLoginType("Beta", "b", QString(), "u2", 4));
    // Gives the rows fixed, rising times, u1 before u2, so the order does not hang on how fast the
    // two saves ran.
    usersSql("UPDATE UserUIDInfo SET CreatedTime = '2001-01-0' || rowid");
    EXPECT_TRUE(CAllUserInfoDB::setUserDeleted("u1"));
    EXPECT_TRUE(CAllUserInfoDB::setUserRegister("u1", true));
    EXPECT_EQ(CAllUserInfoDB::getAllUserInfo().at(0).isDelete, 1);

    // The empty account name leaves "Acme" and "O'Neil" as they were, while the phone becomes
    // "200". Saving also moves u1 from first place to last, behind u2.
    EXPECT_TRUE(CAllUserInfoDB::saveUserInfo("Other", "", "200", "u1"));
    EXPECT_TRUE(CAllUserInfoDB::saveUserInfoWithLoginType("", "", "", "u1", 2));

    EXPECT_THAT(CAllUserInfoDB::getAllUserInfo(),
                ElementsAre(testing::FieldsAre("Beta", "b", "", "u2", 4, 0, 0, 0),
                            testing::FieldsAre("Acme", "O'Neil", "200", "u1", 2, 0, 1, 0)));
    EXPECT_EQ(CAllUserInfoDB::getAccountByUid("u1"), "O'Neil");
    EXPECT_EQ(CAllUserInfoDB::getAccountByUid("absent"), "");
}

TEST_F(AllUsers, PhoneOperationsTouchOnlyAccountsWithThatNumber)
{
    for (const auto& [uid, phone] : {std::pair{"a", "1"}, {"b", "1"}, {"c", "2"}, {"d", ""}, {"e", ""}})
        CAllUserInfoDB::saveUserInfo("Acme", uid, phone, uid);

    EXPECT_TRUE(CAllUserInfoDB::setLastLoginUser("a", "1"));
    EXPECT_TRUE(CAllUserInfoDB::setLastLoginUser("b", "1"));
    // An empty number is refused, or d and e would count as sharing one phone. Accounts with other
    // numbers keep NULL.
    EXPECT_FALSE(CAllUserInfoDB::setLastLoginUser("d", ""));
    EXPECT_THAT(usersSql("SELECT isLastLogin FROM UserUIDInfo"), ElementsAre("0", "1", "NULL", "NULL", "NULL"));

    EXPECT_TRUE(CAllUserInfoDB::deleteOtherUsersByPhone("b", "1"));
    // Succeeds but deletes nothing: e, whose number is empty too, stays.
    EXPECT_TRUE(CAllUserInfoDB::deleteOtherUsersByPhone("d", ""));
    EXPECT_THAT(usersSql("SELECT Uid FROM UserUIDInfo"), ElementsAre("b", "c", "d", "e"));
}

TEST_F(AllUsers, FailedStatementIsNoSuccess)
{
    // An update that matches no row still counts as success; only a statement that fails gives
    // false.
    EXPECT_TRUE(CAllUserInfoDB::setUserDeleted("absent"));

    CAllUserInfoDB::closeDB();
    EXPECT_FALSE(CAllUserInfoDB::setUserDeleted("a"));
    EXPECT_FALSE(CAllUserInfoDB::deleteOtherUsersByPhone("a", "1"));
    EXPECT_FALSE(CAllUserInfoDB::saveUserInfo("Acme", "a", "1", "a"));
}
