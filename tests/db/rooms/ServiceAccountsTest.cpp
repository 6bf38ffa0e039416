/*
 * Service accounts are written through the worker or straight through DBServiceNumber, then
 * checked as raw rows from stored() and as the records that the readers return. Subscribed and
 * local accounts sit in two tables, and a lookup by code prefers the subscribed one. After worker
 * requests, a stored() or await() call comes before a direct read.
 */
#include "db/rooms/DBServiceNumber.h"
#include "support/BasicInfoFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

DBServiceData fullService()
{
    // The values go in by position, so their order must follow the fields of DBServiceData. The
    // apostrophe would break a statement that pasted the name in unescaped.
    return {"s",   "O'Name", "about", "icon",    3,    false, true, "subject",
            "way", "",       false,   "channel", "v1", "py",  true, "co"};
}

DBServiceData withMenu(const QString& code, const QString& menu)
{
    DBServiceData service;
    service.servicecode = code;
    service.menu = menu;
    return service;
}

} // namespace

using ServiceAccounts = BasicInfoFixture;

TEST_F(ServiceAccounts, EveryColumnIsStoredAndReadBackInBothForms)
{
    worker->saveSericeNum(fullService());
    // The record's issub is false, yet the column is stored as 1, and isInteractive becomes the
    // letter T.
    EXPECT_THAT(stored("SELECT * FROM servicenumber"),
                ElementsAre("s|O'Name|about|icon|3|1|T||subject|way|0|channel|v1|py|1|co"));

    const auto describe = [](const CServiceNumData& s) {
        return joined(s.serviceCode, s.name, s.description, s.icon, s.subType, s.isSub, s.isInteractive, s.subject,
                      s.contactWay, s.fold, s.channel.channelId, s.version, s.namePY, s.openWatermark, s.companyCode);
    };
    EXPECT_THAT(each(DBServiceNumber::getServiceNumByCodeList({"s", "s", "unknown"}), describe),
                ElementsAre("s|O'Name|about|icon|3|1|1|subject|way|0|channel|v1|py|1|co"));
    EXPECT_THAT(DBServiceNumber::getServiceNumByCodeList({}).keys(), IsEmpty());
    // The underscore acts as a wildcard for the a in O'Name and letter case is ignored; py matches
    // the namePY value.
    for (const char* keyword : {"o'n_me", "py"})
        EXPECT_THAT(each(DBServiceNumber::searchServiceNum(keyword), &DBServiceData::serviceicon), ElementsAre("icon"));

    // An empty version reads as -1, and a lower-case t does not count as interactive.
    stored("UPDATE servicenumber SET version = '', isInteractive = 't', isFold = 1");
    const CServiceNumData odd = DBServiceNumber::getAllServiceNum().value(0);
    EXPECT_EQ(joined(odd.version, odd.isInteractive, odd.fold), "-1|0|1");
}

TEST_F(ServiceAccounts, SubscribedAccountHidesTheLocalOneAndKeepsItsFlag)
{
    DBServiceData service = fullService();
    worker->saveSericeNum(service);
    worker->saveLocalServiceNumberData(service);
    EXPECT_THAT(stored("SELECT issub FROM localservicenumber"), ElementsAre("0"));
    stored("UPDATE servicenumber SET issub = 0");

    // Saving over the subscribed row leaves its issub at 0 despite the true given here, while the
    // local row takes the new flag.
    service.issub = true;
    service.name = "subscribed";
    EXPECT_TRUE(DBServiceNumber::saveSericeNum(service));
    service.name = "local";
    EXPECT_TRUE(DBServiceNumber::saveLocalServiceNumberData(service));

    DBServiceData read;
    EXPECT_TRUE(DBServiceNumber::getServiceNumByCode("s", read));
    EXPECT_FALSE(DBServiceNumber::getServiceNumByCode("unknown", read));
    EXPECT_EQ(joined(read.name, read.issub), "subscribed|0");

    worker->delSericeNum({"unknown", "s"});
    await();
    EXPECT_TRUE(DBServiceNumber::getServiceNumByCode("s", read));
    EXPECT_EQ(joined(read.name, read.issub), "local|1");
    EXPECT_TRUE(DBServiceNumber::getAllServiceNum().isEmpty());
}

TEST_F(ServiceAccounts, MalformedMenuReadsAsEmptyAndSparesTheOthers)
{
    // One text is cut short and one is valid JSON of the wrong types; both accounts must still be
    // listed, with no menus.
    worker->saveSericeNum(withMenu("cut", R"([{"name":)"));
    worker->saveSericeNum(withMenu("mistyped", R"([7, {"name": {}}])"));
    worker->saveSericeNum(withMenu("sound", R"([{"name": "Help"}])"));
    await();
    const auto menuSize = [](const CServiceNumData& s) { return joined(s.serviceCode, s.menus.size()); };
    EXPECT_THAT(each(DBServiceNumber::getAllServiceNum(), menuSize), ElementsAre("cut|0", "mistyped|0", "sound|1"));
}

TEST_F(ServiceAccounts, EmptyCodeAndEmptyVersionCanBeSavedOver)
{
    // A null code must hit the same row twice. As SQL NULL it would not conflict with itself, and
    // both rows could stay.
    EXPECT_TRUE(DBServiceNumber::saveSericeNum(withMenu({}, "first")));
    EXPECT_TRUE(DBServiceNumber::saveSericeNum(withMenu({}, "second")));
    EXPECT_THAT(each(DBServiceNumber::searchServiceNum(""), &DBServiceData::menu), ElementsAre("second"));
    EXPECT_TRUE(DBServiceNumber::getAllServiceNum().isEmpty());

    EXPECT_EQ(DBServiceNumber::getServiceVersion("me"), "-1");
    worker->saveServiceVersion("me", "");
    worker->saveServiceVersion("me", "4");
    EXPECT_THAT(stored("SELECT * FROM servicenumberversion"), ElementsAre("me|4"));
    EXPECT_EQ(DBServiceNumber::getServiceVersion("me"), "4");
}
