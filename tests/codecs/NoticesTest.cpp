/*
 * Fills robot answers and notices from JSON text and compares the resulting records field by
 * field. decoded builds a fresh record for each text, and FieldsAre matches the fields in
 * declaration order, so reordering a struct's fields breaks these expectations. Which texts are
 * HTML-escaped differs from record to record, and the expected values pin that down.
 */
#include "Reading.h"
#include "records/NoticeContents.h"
#include "records/RobotMsgContent.h"

#include <QDateTime>

using testing::ElementsAre;
using testing::FieldsAre;

TEST(RobotAnswer, EscapesItsItemsAndTellsWhichCanBeClicked)
{
    const auto answer = decoded<RobotMsgContent>(R"({"tp":4,
        "content":[{"text":"<b>","event":{"type":"&","url":"\"","sendText":">"}},{"text":"two"}],
        "hint":[{"text":"h","event":{}}], "linkedList":[{"text":"l","event":{}}]})");

    EXPECT_EQ(answer.tp, 4);
    EXPECT_THAT(answer.content, ElementsAre(FieldsAre("&lt;b&gt;", true, "&amp;", "&quot;", "&gt;"),
                                            FieldsAre("two", false, "", "", "")));
    EXPECT_THAT(answer.hint, ElementsAre(FieldsAre("h", false, "", "", "")));
    // An empty event makes a linkedList entry clickable, while the same empty event leaves the
    // hint above unclickable.
    EXPECT_THAT(answer.linked, ElementsAre(FieldsAre("l", true, "", "", "")));
    EXPECT_EQ(answer.firstContentText(), "&lt;b&gt;");
    EXPECT_EQ(RobotMsgContent().firstContentText(), "");
}

TEST(RobotAnswer, EveryRichEntryKeepsItsItemsAndItsPicture)
{
    const auto answer = decoded<RobotMsgContent>(R"({"tp":"4","content":[{"text":"outer"}],"rList":[
        {"content":[{"text":"first"},{"text":"second"}],"img":{"src":"a&b","alt":"<"}},
        {"content":[{"text":"last"}]}, {"img":{"src":"c.png"}}]})");

    // The kind has to be a JSON number here: the text "4" reads as 0.
    EXPECT_EQ(answer.tp, 0);
    // Items of the rich entries are appended to content after its own, in list order. The entry
    // without content adds no item but still gets its place in rich.
    EXPECT_THAT(each(answer.content, &RobotMsgItem::text), ElementsAre("outer", "first", "second", "last"));
    EXPECT_THAT(answer.rich,
                ElementsAre(FieldsAre("", "a&amp;b", "&lt;"), FieldsAre("", "", ""), FieldsAre("", "c.png", "")));
}

TEST(Notices, EscapeOnlyTheirDisplayTexts)
{
    EXPECT_THAT(
        decoded<UserRequestMsgContent>(R"({"reqid":"r","p":"p","uid":"u","n":"<","cpn":"c","rs":"s","au":"6"})"),
        FieldsAre("r", "p", "u", "<", "c", "s", 0, 6));
    EXPECT_THAT(decoded<LinkedNoticeMsgContent>(
                    R"({"s":"<","a":">","n":"&","sd":"today","eid":"e","plk":"1&","prlk":"2","pralk":"3","ptlk":"4"})"),
                FieldsAre("&lt;", "&gt;", "&", "today", "e", "1&", "2", "3", "4"));
    EXPECT_THAT(decoded<TitledNoticeMsgContent>(R"({"t":"<","c":"<","n":">"})"), FieldsAre("<", "&lt;", ">"));
    EXPECT_THAT(decoded<ErrorNoticeMsgContent>(R"({"errCode":404,"message":"<"})"), FieldsAre(404, "<"));
}

TEST(Notices, ADateInMillisecondsBecomesLocalTime)
{
    // Built in local time, so the expected text holds in any time zone; the 7 milliseconds are
    // dropped.
    const qint64 noon = QDateTime({2024, 3, 1}, {12, 30, 5, 7}).toMSecsSinceEpoch();
    auto notice = decoded<LinkedNoticeMsgContent>(QString(R"({"sd":%1})").arg(noon));
    // A boolean is no date, and this second read leaves the earlier value in place.
    notice.fromJson(R"({"sd":true})");
    EXPECT_EQ(notice.sd, "2024-03-01 12:30:05");
}

TEST(Notices, ARoomRequestJoinsTheNamesAndIdsOfItsUsers)
{
    // The names are escaped before they are joined with "、", and the numeric ids 1 and 2 become
    // the text "1,2".
    EXPECT_THAT(decoded<RoomRequestMsgContent>(R"({"s":"<","sid":"s","rs":"<","rn":">","rid":"r","info":"&","st":1,
                    "hsy":true,"reqid":"q","auName":"N","auid":"a","sc":2,"us":[{"id":1,"n":"<A>"},{"id":2,"n":"B"}]})"),
                FieldsAre("&lt;", "s", "<", "&gt;", "r", "&amp;",
                          ElementsAre(FieldsAre("1", "&lt;A&gt;"), FieldsAre("2", "B")), "&lt;A&gt;、B", 1, true, "1,2",
                          "q", "N", "a", 2));
}

TEST(Notices, AContactNoticeReadsTheKeysOfItsType)
{
    // The type is pasted in as raw JSON, so a call can pass a number, a quoted number or an
    // object.
    const auto notice = [](const QString& type) {
        return decoded<ContactNoticeMsgContent>(
            R"({"t":">","c":"<","uid":"u","n":"n","p":"p","reqId":"r","type":"y","tp":)" + type + "}");
    };
    EXPECT_THAT(notice("1"), FieldsAre(1, "&gt;", "&lt;", "", "", "", "", "", "", 0));
    EXPECT_THAT(notice(R"("2")"), FieldsAre(2, "", "", "u", "n", "&lt;", "p", "r", "y", 2));
    EXPECT_THAT(notice("5"), FieldsAre(5, "", "", "", "", "", "", "", "", 0));
    // An object cannot be turned into a number, and the exception reaches the caller of fromJson.
    EXPECT_THROW(notice("{}"), Json::LogicError);
}
