/*
 * Checks how the message contents are read from JSON and written back. Most tests pass a literal
 * text through rewritten or decoded and compare the output or the fields. The first group covers
 * the rules the contents share: exact round trips, converted values, absent keys, text that is not
 * JSON and values of the wrong type. The later ones cover what belongs to one content, such as map
 * links, previews of forwarded messages, card rows and meeting kinds.
 */
#include "Reading.h"
#include "records/LocationMsgContent.h"
#include "records/MeetingMsgContent.h"
#include "records/MergeForwardContent.h"
#include "records/SimpleMsgContents.h"
#include "records/TemplateCardContent.h"
#include "records/TextMsgContent.h"

#include <QDateTime>

#include <limits>

using testing::ElementsAre;

namespace {

// The comparison is by bytes, so a sample needs its keys in alphabetical order and no spaces:
// JsonCpp keeps the members of an object sorted.
template <typename Content>
void expectRoundTrip(const char* text)
{
    EXPECT_EQ(rewritten<Content>(text), text);
}

// Builds the JSON of a forwarded bundle from pairs of sub-type and body. The bodies go in as plain
// text, so a test can pass broken JSON as one of them.
QString bundleOf(const QList<QPair<int, QString>>& bodies)
{
    MergeForwardContent bundle;
    for (const auto& [subtp, bd] : bodies) {
        ForwardSubMsg message;
        message.subtp = subtp;
        message.bd = bd;
        bundle.subMsgs.append(message);
    }
    return bundle.toJson();
}

} // namespace

TEST(ChatContents, ComeBackByteForByte)
{
    expectRoundTrip<IdNameMsgContent>(R"({"id":"a/1","n":"名\n\"字\""})");
    // The size is above the 32-bit range, so a field narrowed to int would show here.
    expectRoundTrip<IdNameSizeMsgContent>(R"({"id":"a","n":"x.txt","sz":5000000000})");
    expectRoundTrip<FidNameSizeMsgContent>(R"({"fid":"f","n":"x","sz":1})");
    expectRoundTrip<SourcedFileMsgContent>(R"({"id":"a","n":"x","src":1,"sz":2})");
    expectRoundTrip<AgentSessionMsgContent>(R"({"agentSessionId":"s"})");
    expectRoundTrip<DocLinkMsgContent>(R"({"cid":"c","did":"d","info":"","lk":"l","mt":"m","n":"n","sz":"3"})");
    expectRoundTrip<IdDescMsgContent>(R"({"desc":"d","id":"a"})");
    expectRoundTrip<ServiceRefMsgContent>(R"({"fid":"f","sc":"s","t":"<t>"})");
    expectRoundTrip<UserFileMsgContent>(R"({"ec":"e","fid":"f","n":"n","sys":-2,"uid":"u"})");
    // This content takes the whole text as its body, so it accepts what is not JSON.
    expectRoundTrip<PlainBodyMsgContent>("3 apples");
    expectRoundTrip<FileRefMsgContent>(R"({"did":"d","id":"a","mt":"m","n":"n","sz":4})");
    expectRoundTrip<CardMsgContent>(R"({"n":"n","sm":true,"t":"t","uid":"u","vid":"v"})");
    expectRoundTrip<LinkMsgContent>(R"({"desc":"d","hlk":"h","img":"i","t":"t"})");
    expectRoundTrip<VideoMsgContent>(R"({"du":1,"fo":2,"id":"a","n":"n","pid":"p","pn":"q","psz":3,"ro":4,"sz":5})");
    expectRoundTrip<TextMsgContent>(R"({"cl":"c","ff":"f","fs":"9","fw":"w","st":"s","t":"<hi>","td":"d"})");
    expectRoundTrip<TextMsgContent>(R"({"t":""})");
    expectRoundTrip<ImageMsgContent>(R"({"fid":"f","h":1,"id":"a","pkid":"p","sz":2,"tp":3,"w":4})");
    expectRoundTrip<RichTextMsgContent>(
        R"({"ff":"f","img":[{"fid":"f","h":1,"id":"a","pkid":"p","sz":2,"tp":3,"w":4}],"t":"{@img}"})");
    expectRoundTrip<RichTextMsgContent>(R"({"img":null,"t":"x"})");
    // The latitude is 32.1 with 17 significant digits, the form in which the double is written. A
    // whole number keeps its ".0".
    expectRoundTrip<LocationMsgContent>(R"({"ad":"here","la":32.100000000000001,"lo":118.0,"mapType":1})");
    expectRoundTrip<MergeForwardContent>(
        R"({"subMsgs":[{"bd":"b","ct":1700000000123,"ctr":"a","ctrNn":"A","subtp":1}],"tt":"t"})");
    expectRoundTrip<MergeForwardContent>(R"({"subMsgs":null,"tt":""})");
    // This sample names its meeting by rId and rN and the next one by mId and mN, while both carry
    // the tp "2". The second also shows that st and et stay out when they were not read.
    expectRoundTrip<MeetingMsgContent>(
        R"({"ctr":"a","ctrN":"A","et":"1700003600000","md":"4","r":"r","rId":"i","rN":"n","rt":"5","s":"s","st":"1700000000123","tp":"2"})");
    expectRoundTrip<MeetingMsgContent>(
        R"({"ctr":"","ctrN":"","mId":"i","mN":"n","md":"0","r":"","rt":"0","s":"","tp":"2"})");
}

TEST(ChatContents, SomeKeysChangeOnTheWay)
{
    // A numeric id becomes text, and a src of 2 comes back as 0, although the 1 in the round trips
    // above is kept.
    EXPECT_EQ(rewritten<SourcedFileMsgContent>(R"({"id":12,"src":2})"), R"({"id":"12","n":"","src":0,"sz":0})");
    // The title is escaped for HTML while the id beside it stays as it is.
    EXPECT_EQ(rewritten<DocTitleMsgContent>(R"({"did":"<","t":"<"})"), R"({"did":"<","t":"&lt;"})");
    // The duration is 2^32 + 3 and keeps its low 32 bits, which are 3. The size is written as 0
    // whatever was read.
    EXPECT_EQ(rewritten<VoiceMsgContent>(R"({"id":"a","n":"n","sz":9,"du":4294967299})"),
              R"({"du":3,"id":"a","n":"n","sz":0})");
    EXPECT_EQ(decoded<DocLinkMsgContent>(R"({"info":"i"})").info, "");
}

// Reads a second text into an object that is already filled, to tell the fields that are reset
// from those that keep their value.
TEST(ChatContents, OnlySomeFieldsOutliveAnAbsentKey)
{
    auto file = decoded<FileRefMsgContent>(R"({"id":"a","did":"d","mt":"m"})");
    // A null did leaves the old "d" in place, while the absent id and mt are emptied.
    EXPECT_TRUE(file.fromJson(R"({"did":null})"));
    EXPECT_EQ(file.toJson(), R"({"did":"d","id":"","mt":"","n":"","sz":0})");

    auto image = decoded<ImageMsgContent>(R"({"sz":3.0,"w":1})");
    // A size given as text is passed over and the earlier 3 stays; the absent width falls back to
    // 0.
    EXPECT_TRUE(image.fromJson(R"({"sz":"9"})"));
    EXPECT_EQ(std::pair(image.sz, image.w), std::pair(3LL, 0LL));
}

TEST(ChatContents, TextThatIsNotJsonChangesNothing)
{
    auto content = decoded<TextMsgContent>(R"({"t":"kept"})");
    // Two of the texts begin with a valid JSON value and fail only through what follows it. The
    // 50,000 open brackets check that deep nesting is refused with false, without an exception or
    // an exhausted stack.
    for (const QString& text : QStringList{"", "hello", "3 apples", "null pointer", QString(50'000, '[')})
        EXPECT_FALSE(content.fromJson(text)) << text.left(20);
    EXPECT_EQ(content.t, "kept");
}

TEST(ChatContents, AWrongTypeThrowsAndKeepsTheEarlierFields)
{
    // The id is read before the size, so it is already stored when "big" throws.
    IdNameSizeMsgContent file;
    EXPECT_THROW(file.fromJson(R"({"id":"a","sz":"big"})"), Json::LogicError);
    EXPECT_EQ(file.id, "a");
    // An array is valid JSON but has no members to look up, so it throws where broken text would
    // give false.
    EXPECT_THROW(file.fromJson("[1]"), Json::LogicError);

    RichTextMsgContent rich;
    rich.fromJson(R"({"img":[{"id":"first"}]})");
    // Reading appends, so "first" is still there, and "second" was added before the next picture
    // threw. A text as the size throws here, although ImageMsgContent read by itself passes over
    // it.
    EXPECT_THROW(rich.fromJson(R"({"img":[{"id":"second"},{"sz":"9"}]})"), Json::LogicError);
    EXPECT_THAT(each(rich.images, &ImageMsgContent::id), ElementsAre("first", "second"));
}

// The regular expressions leave the host open and fix the rest. The placeholders between @ signs
// must survive, and their order differs: the default service takes X before Y, type 1 takes Y
// before X. An unknown type gives an empty template.
TEST(Location, LinksToTheMarkerPageOfItsMapService)
{
    EXPECT_THAT(
        LocationMsgContent().mapLinkTemplate().toStdString(),
        testing::MatchesRegex(
            R"(web://urllink//http://[^/]+/marker\?location=@X@,@Y@&title=@TITLE@&content=@CONTENT@&output=html)"));
    EXPECT_THAT(
        LocationMsgContent::mapLinkTemplateFor(1).toStdString(),
        testing::MatchesRegex(
            R"(web://urllink//https://[^/]+/marker\?position=@Y@,@X@&name=@TITLE@&src=mypage&coordinate=gaode&callnative=0)"));
    EXPECT_EQ(LocationMsgContent::mapLinkTemplateFor(2), "");
}

TEST(MergeForward, CollectsTheFileIdsOfItsPictures)
{
    MergeForwardContent bundle;
    // The broken picture and the one without a fid are skipped, and a fid in a typed message does
    // not count. "c" is collected although its size has the wrong type.
    bundle.fromJson(bundleOf({{3, R"({"fid":"a"})"},
                              {3, "broken"},
                              {2, R"({"fid":"text"})"},
                              {4, R"({"img":[{"fid":"b"},{},{"fid":"c","sz":"?"}]})"}}));
    EXPECT_THAT(bundle.imageFids, ElementsAre("a", "b", "c"));

    // Further reads add to the same bundle: the fifth message joins the first four, and the file
    // ids found earlier stay. A numeric title reads as empty, not as "5".
    bundle.fromJson(bundleOf({{3, "{}"}}));
    bundle.fromJson(R"({"tt":5})");
    EXPECT_THAT(bundle.imageFids, ElementsAre("a", "b", "c"));
    EXPECT_EQ(bundle.subMsgs.size(), 5);
    EXPECT_EQ(bundle.tt, "");
}

TEST(MergeForward, PreviewsItsFirstFourMessages)
{
    const auto previews = [](const QList<QPair<int, QString>>& bodies) {
        return each(decoded<MergeForwardContent>(bundleOf(bodies)).previewSubMsgs(), &ForwardSubMsg::preview);
    };
    // An unknown sub-type such as 9 shows its body unchanged. The fifth message is left out.
    EXPECT_THAT(previews({{1, "plain"}, {2, R"({"t":"typed"})"}, {3, R"({"tp":2})"}, {9, "{}"}, {1, "fifth"}}),
                ElementsAre("plain", "typed", "[动画表情]", "{}"));
    // "42" is valid JSON but no object, and it gives an empty preview just as broken text does. A
    // broken picture still gets the picture label.
    EXPECT_THAT(previews({{2, "3 apples"}, {2, "42"}, {3, "broken"}}), ElementsAre("", "", "[图片]"));
    // The n-th placeholder takes its label from the n-th picture. With two pictures, the third
    // placeholder has nothing to stand for and remains as text. The white space around the result
    // is trimmed, and a picture without a placeholder adds nothing.
    EXPECT_THAT(previews({{4, R"({"t":" {@img}a{@img}{@img}\n","img":[{"tp":2},{}]})"},
                          {4, R"({"t":"b","img":[{}]})"},
                          {4, "broken"}}),
                ElementsAre("[动画表情]a[图片]{@img}", "b", ""));
}

TEST(TemplateCard, WritesEachRowByItsType)
{
    // Each pair holds a row as it is read and as it is written. The size of a text row comes back
    // as 0, absent parts of a mixed row are filled with defaults, ts and the file size become
    // texts, and the style of an image row is dropped. A row of an unknown type becomes null but
    // keeps its place.
    const QPair<QString, QString> rows[] = {
        {R"({"tp":"text","text":"x","bold":true,"color":"red","size":9})",
         R"({"bold":true,"color":"red","size":0,"text":"x","tp":"text"})"},
        {R"({"tp":"mixed","l_img":{"id":"l"},"c_text":{"text":"c"}})",
         R"({"c_text":{"bold":false,"color":"","size":0,"text":"c","tp":"text"},)"
         R"("l_img":{"id":"l","style":1,"tp":"img"},"r_img":{"id":"","style":0,"tp":"img"},"tp":"mixed"})"},
        {R"({"tp":"time","ts":1,"remarks":"r"})", R"({"remarks":"r","tp":"time","ts":"1"})"},
        {R"({"tp":"file","id":"i","name":"n","size":7,"docId":"d"})",
         R"({"docId":"d","id":"i","name":"n","size":"7","tp":"file"})"},
        {R"({"tp":"button","text":"go","multi_uri":{"uri":"u"}})",
         R"({"multi_uri":{"uri":"u"},"text":"go","tp":"button"})"},
        {R"({"tp":"image","id":"i","style":3})", R"({"id":"i","tp":"image"})"},
        {R"({"tp":"chart","id":"i"})", "null"},
    };
    // The last brace closes the whole card, not the head.
    const QString head = R"("head":{"bg_color":"b","multi_uri":{"mobile":"m","pc":"p","uri":"u"},"title":"t"}})";
    for (const auto& [read, written] : rows)
        EXPECT_EQ(rewritten<TemplateCardContent>(R"({"body":[)" + read + "]," + head),
                  R"({"body":[)" + written + "]," + head);
    EXPECT_EQ(rewritten<TemplateCardContent>("{" + head), R"({"body":null,)" + head);
}

TEST(Meeting, ItsKindDecidesWhichIdAndStatusAreRead)
{
    const auto form = [](const QString& keys) {
        // Both statuses are present in each sample, so the result shows which one was read: kind 2
        // takes rst, which is 8, and kinds 3 and 0 take mst, which is 7.
        const auto meeting = decoded<MeetingMsgContent>(R"({"mId":"m","mst":7,"rst":8,)" + keys + "}");
        return std::tuple(meeting.kind, meeting.id, meeting.status);
    };
    EXPECT_EQ(form(R"("tp":2,"rId":"r")"), std::tuple(2, "r", 8));
    EXPECT_EQ(form(R"("tp":"2")"), std::tuple(3, "m", 7));
    // Kind 2 looks for rId, so without one the id is empty even though mId is there.
    EXPECT_EQ(form(R"("tp":true)"), std::tuple(2, "", 8));
    EXPECT_EQ(form(R"("tp":"x")"), std::tuple(0, "m", 7));
}

TEST(Meeting, TimesAreLocalAndLeftOutWhenTheyAreNone)
{
    // Built from local time, so the expected text holds in whichever time zone the test runs.
    const qint64 noon = QDateTime({2024, 3, 1}, {12, 30, 5, 7}).toMSecsSinceEpoch();
    auto meeting = decoded<MeetingMsgContent>(QString(R"({"st":%1,"et":0})").arg(noon));
    EXPECT_EQ(meeting.start, "2024-03-01 12:30:05.007");
    EXPECT_EQ(meeting.end, "-1");

    // A start that cannot be read as a time and an end of "-1" both leave their keys out.
    meeting.start = "tomorrow";
    EXPECT_THAT(parsed(meeting.toJson()).getMemberNames(),
                ElementsAre("ctr", "ctrN", "md", "r", "rId", "rN", "rt", "s", "tp"));
}

// JSON has no number for infinity or NaN, so the latitude is written as null and the other fields
// must still arrive.
TEST(Location, APointOffTheMapStillBringsItsAddress)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const double latitude : {kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()}) {
        LocationMsgContent place;
        place.la = latitude;
        place.lo = 118;
        place.ad = "here";
        place.mapType = LocationMsgContent::Amap;
        const QString written = place.toJson();
        SCOPED_TRACE(written.toStdString());
        EXPECT_EQ(written, R"({"ad":"here","la":null,"lo":118.0,"mapType":1})");
        EXPECT_TRUE(isStrictJson(written));

        LocationMsgContent read;
        // Starting from 7 proves that the null sets the latitude to 0 and does not merely leave it
        // alone.
        read.la = 7;
        ASSERT_TRUE(read.fromJson(written));
        EXPECT_EQ(std::tie(read.la, read.lo, read.ad, read.mapType), std::tuple(0.0, 118.0, "here", 1));
    }
}
