#include "db/contacts/DBLoginInfo.h"
#include "support/BasicInfoFixture.h"

using testing::ElementsAre;

namespace {

/// A login whose texts end in the number, and whose flags tell whether it is odd.
DBLoginData login(const QString& account, int number)
{
    const auto text = [&](const char* word) { return word + QString::number(number); };
    DBLoginData data;
    data.trueAccount = account;
    data.password = text("first");
    data.password2 = text("second");
    data.showType = 10 + number;
    data.isSavePassword = number % 2;
    data.isAutoLogin = 1 - number % 2;
    data.photoUrl = text("photo");
    data.loginTime = text("time");
    data.displayname = text("name");
    data.RemCookie = text("cookie");
    data.PasswordLength = 20 + number;
    data.DeviceNo = text("device");
    return data;
}

/// The fields in the order of the table's columns.
QString describe(const DBLoginData& data)
{
    return joined(data.trueAccount, data.password, data.showType, data.isSavePassword, data.isAutoLogin, data.photoUrl,
                  data.loginTime, data.password2, data.displayname, data.signature, data.empphonenum, data.RemCookie,
                  data.PasswordLength, data.DeviceNo);
}

} // namespace

using Logins = BasicInfoFixture;

TEST_F(Logins, SecondSaveKeepsThePhotoAndTheProfile)
{
    worker->saveLoginAccount(login("o'neil", 1));
    EXPECT_THAT(stored("SELECT * FROM loginInfo"),
                ElementsAre("o'neil|first1|11|1|0|photo1|time1|second1|NULL|NULL|NULL|cookie1|21|device1"));

    stored("UPDATE loginInfo SET displayname = 'name', signature = 'motto', empphonenum = 'phone'");
    worker->saveLoginAccount(login("o'neil", 2));
    await();
    EXPECT_EQ(describe(DBLoginInfo::getLoginAccount("o'neil")),
              "o'neil|first2|12|0|1|photo1|time2|second2|name|motto|phone|cookie2|22|device2");
    EXPECT_EQ(describe(DBLoginInfo::getLoginAccount("nobody")), describe({}));
}

TEST_F(Logins, UnsetCookieIsNullOnlyInANewRow)
{
    for (const char* cookie : {"NULL", ""}) {
        EXPECT_TRUE(DBLoginInfo::saveLoginAccount({}));
        EXPECT_THAT(stored("SELECT RemCookie FROM loginInfo"), ElementsAre(cookie));
    }
}

TEST_F(Logins, ChangesReachOneAccountAndTheLatestIsListedFirst)
{
    for (const DBLoginData& data : {login("ann", 1), login("bob", 3), login("cy", 2)})
        worker->saveLoginAccount(data);
    worker->updateLoginPassWord("ann", "changed");
    worker->upDateAutoLogin("ann", 1);
    worker->upDatePhotoUrl("ann", "portrait");
    worker->delLoginAccount("cy");
    await();

    EXPECT_THAT(each(DBLoginInfo::getLoginAccountList(), describe),
                ElementsAre("bob|first3|13|1|0|photo3|time3|second3|||||0|",
                            "ann|changed|11|1|1|portrait|time1|second1|||||0|"));
    EXPECT_EQ(DBLoginInfo::getLoginPhotoUrl("ann"), "portrait");
}

TEST_F(Logins, ForgettingThePasswordLeavesNoSecretInTheRow)
{
    worker->saveLoginAccount(login("ann", 1));
    worker->upDateAutoLogin("ann", 1);
    worker->deleteLoginPassWord("ann");
    EXPECT_THAT(stored("SELECT * FROM loginInfo"), ElementsAre("ann||11|0|0|photo1|time1||NULL|NULL|NULL||0|device1"));
}
