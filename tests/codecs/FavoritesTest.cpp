/*
 * Checks how favourites are read, written and made from messages. The kind in favoriteType decides
 * which content object is filled and which one is written. Most tests build an item with favorite,
 * compare its fields, and look at the written JSON through writtenContent. The DynamicPost tests
 * go both ways: a DynamicPostData is written, and the result is read back as a DynamicFeedData.
 * Comments inside the JSON and coordinates that JSON cannot express have tests of their own.
 */
#include "Reading.h"
#include "records/FavoriteData.h"
#include "records/ServiceMsgContent.h"
#include "records/SimpleMsgContents.h"
#include "records/TextMsgContent.h"

#include <limits>

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

// The content is pasted in as raw JSON, so it may be an object, an array or a bare number.
FavoriteData favorite(const QString& kind, const QString& content)
{
    return decoded<FavoriteData>(parsed(R"({"favoriteType":")" + kind + R"(","content":)" + content + "}"));
}

// Parses the written item again and compacts its content, so the comparisons do not depend on
// indentation.
QString writtenContent(const FavoriteData& item)
{
    return json::compact(parsed(FavoriteData::toJson(item))["content"]);
}

FavoriteData favoriteOf(const DynamicPostData& post)
{
    FavoriteData item;
    item.favoriteType = FavoriteData::kDynamicMessage;
    item.setDynamicPost(post);
    return item;
}

} // namespace

TEST(Favorites, CodesAreReadExactly)
{
    const auto code = [](const QString& number) {
        FavoriteData item;
        // Starting from -1 makes a number that was not taken visible.
        item.favoriteCode = item.createTime = -1;
        item.fromJson(parsed(QString(R"({"favoriteCode":%1,"createTime":%1})").arg(number)));
        EXPECT_EQ(item.createTime, item.favoriteCode);
        return item.favoriteCode;
    };
    // The number is 2^53 + 1, which would come back changed if it passed through a double.
    // Fractions are cut off, and a number out of range or a value of another type leaves the field
    // alone.
    EXPECT_EQ(code("9007199254740993"), 9007199254740993);
    EXPECT_EQ(code("3.9"), 3);
    for (const char* unusable : {"1e30", "\"12\"", "true", "null"})
        EXPECT_EQ(code(unusable), -1) << unusable;
}

TEST(Favorites, AServiceArticleComesBack)
{
    const QString content = R"({"content":"c","hlink":"h","iServiceCode":"s","img":"i","mlink":"m","plink":"p",)"
                            R"("se":true,"serviceIcon":"o","serviceName":"n","title":"t"})";
    FavoriteData item = favorite("serviceMessage", content);
    EXPECT_EQ(writtenContent(item), content);
    // The item also keeps its content as indented text, next to the fields read from it.
    EXPECT_EQ(item.contentJson, json::indented(parsed(content)));

    // Text that cannot be parsed keeps the old article. A valid one replaces it as a whole, so the
    // fields it does not mention become empty.
    item.readServiceContentText("broken");
    EXPECT_EQ(item.serviceContent()->title, "t");
    item.readServiceContentText(R"({"title":"new"})");
    EXPECT_THAT(*item.serviceContent(), FieldsAre("", "", "", "new", "", "", "", "", "", false));
}

TEST(Favorites, PicturesAreReadByTypeAndWrittenByTp)
{
    const QString rest = R"("se":true,"serviceIcon":"o","serviceName":"n","title":"t","type":)";
    const QString start = R"({"at":"a","content":"c","iServiceCode":"s","imgs":)";
    // A picture's type is read from "type" but written as "tp". The article's own type keeps its
    // key, and the text "5" comes back as a number.
    EXPECT_EQ(
        writtenContent(favorite("serviceMixMessage",
                                start + R"([{"id":"i","fid":"f","sz":1,"w":2,"h":3,"type":4}],)" + rest + R"("5"})")),
        start + R"([{"fid":"f","h":3,"id":"i","sz":1,"tp":4,"w":2}],)" + rest + "5}");
    // An empty list of pictures is written as null.
    EXPECT_EQ(writtenContent(favorite("serviceMixMessage", start + "[]," + rest + "5}")),
              start + "null," + rest + "5}");
}

// The employee code, nickname and photo are read into the content, but only creater is written
// back.
TEST(Favorites, OfAnAuthorOnlyTheAccountIsWritten)
{
    const QString author = R"({"creater":"a","employeeCode":"e","nickName":"n","photoName":"p",)";
    const FavoriteData web = favorite("webMessage", author + R"("t":"t","img":"i","hlk":"h"})");
    EXPECT_THAT(*web.webContent(), FieldsAre("t", "i", "h", "a", "e", "n", "p"));
    EXPECT_EQ(writtenContent(web), R"({"creater":"a","hlk":"h","img":"i","t":"t"})");

    const FavoriteData chat = favorite("chatMessage", author + R"("subType":2,"body":"b","requestId":"r"})");
    // The empty third field is requestId: it is not taken from the JSON, although the text holds
    // one.
    EXPECT_THAT(*chat.chatContent(), FieldsAre(2, "b", "", "a", "e", "n", "p"));
    EXPECT_EQ(writtenContent(chat), R"({"body":"b","creater":"a","subType":2})");

    // Set by hand, the request id is written.
    chat.chatContent()->requestId = "r";
    EXPECT_EQ(writtenContent(FavoriteData::fromChatContent(*chat.chatContent())),
              R"({"body":"b","creater":"a","requestId":"r","subType":2})");
}

// Unlike the message contents, which may throw Json::LogicError, a favourite takes a value of the
// wrong type as missing and goes on.
TEST(Favorites, AWrongTypeReadsAsAbsent)
{
    // A body that arrives as an object is not lost: it is kept as its indented JSON text.
    EXPECT_THAT(*favorite("chatMessage", R"({"subType":"2","body":{"t":"文"},"creater":[]})").chatContent(),
                FieldsAre(0, "{\n   \"t\" : \"文\"\n}\n", "", "", "", "", ""));
    // A picture that is no object still takes up an entry.
    EXPECT_EQ(favorite("serviceMixMessage", R"({"se":"yes","imgs":[5]})").serviceMixContent()->imgs.size(), 1);
    EXPECT_EQ(
        favorite("dynamicMessage", R"({"lat":"n","type":[],"pictures":{"a":1},"address":"3"})").dynamicFeed()->create,
        "0");
    // Even a content that is a plain number creates the content object, with its fields left at
    // their defaults.
    EXPECT_NE(favorite("webMessage", "7").webContent(), nullptr);
    EXPECT_EQ(decoded<FavoriteData>(parsed("[1]")).contentJson, "null\n");
}

// The kind is set but no content was ever stored. Writing must then give null for each kind, the
// unknown "x" included, and leave out the other keys.
TEST(Favorites, AnItemWithoutItsContentWritesNull)
{
    for (const QString kind :
         {"serviceMessage", "serviceMixMessage", "chatMessage", "dynamicMessage", "webMessage", "x"}) {
        FavoriteData item;
        item.favoriteType = kind;
        EXPECT_EQ(FavoriteData::toJson(item), "{\n   \"content\" : null,\n   \"favoriteType\" : \"" + kind + "\"\n}\n");
    }
}

TEST(Favorites, AreMadeFromMessagesAndTurnedBack)
{
    auto message =
        decoded<ServiceMsgContent>(R"({"tp":2,"t":"t","c":"c","img":"i","hlk":"h","plk":"p","mlk":"m","at":"a"})");
    // These are set by hand after reading, so that each value the conversions should carry over is
    // present.
    message.sc = "s";
    message.se = true;
    message.srvType = 6;
    message.imgs = {{}};

    const FavoriteData article = FavoriteData::fromServiceMessage(message);
    EXPECT_THAT(*article.serviceContent(), FieldsAre("s", "", "", "t", "c", "i", "h", "p", "m", true));
    // Compares the written JSON and not the structs, because an article has no field for at,
    // srvType or the pictures.
    EXPECT_EQ(ServiceMsgContent::toJson(article.toServiceMsgContent()), ServiceMsgContent::toJson(message));
    EXPECT_THAT(*FavoriteData::fromServiceMixMessage(message).serviceMixContent(),
                FieldsAre("s", "", "", "t", "c", true, 6, "a", testing::SizeIs(1)));
    EXPECT_THAT(DynamicServiceBody::fromServiceMsgContent(message), FieldsAre("s", "t", "c", "i", "h", "p", "m"));

    const FavoriteData link =
        FavoriteData::fromLink(decoded<LinkMsgContent>(R"({"t":"t","img":"i","hlk":"h","desc":"d"})"));
    // A favourite made from a link does not keep the description, so it comes back empty.
    EXPECT_EQ(link.toLinkContent().toJson(), R"({"desc":"","hlk":"h","img":"i","t":"t"})");
    // Converting an item to the form of another kind gives an empty message.
    EXPECT_EQ(link.toServiceMsgContent().tp, "");
    EXPECT_EQ(article.toLinkContent().t, "");
}

TEST(DynamicPost, IsWrittenWithItsAddressAsADocument)
{
    DynamicPostData post;
    post.creater = "a";
    post.content = "c";
    post.lat = 1.5;
    post.type = 7;
    // With the type 7, neither a type nor a body or pictures are written.
    EXPECT_EQ(writtenContent(favoriteOf(post)), R"({"address":"","content":"c","creater":"a","lat":1.5,"lng":0.0})");

    post.type = 0;
    // The address holds its parts separated by semicolons. They are written as a JSON document
    // inside a string: province first, then city, and a missing district as empty text.
    post.address = "江苏;南京";
    // Ids and sizes are paired by position. "q" has no size of its own and gets 0.
    post.photoIds = QStringList{"p", "q"};
    post.photoSizes = QStringList{"12"};
    const QString content = writtenContent(favoriteOf(post));
    EXPECT_EQ(content,
              R"({"address":"{\n   \"city\" : \"南京\",\n   \"district\" : \"\",\n   \"province\" : \"江苏\"\n}\n",)"
              R"("content":"c","creater":"a","lat":1.5,"lng":0.0,)"
              R"("pictures":[{"photoid":"p","size":12},{"photoid":"q","size":0}],"type":0})");

    // Reading joins the parts of the address without a separator and turns the numeric type into
    // text.
    const DynamicFeedData feed = *favorite("dynamicMessage", content).dynamicFeed();
    EXPECT_EQ(std::tie(feed.creater, feed.content, feed.lat, feed.address, feed.type),
              std::tuple("a", "c", 1.5, "江苏南京", "0"));
    EXPECT_THAT(feed.photoIds, ElementsAre("p", "q"));
}

TEST(DynamicPost, ItsTypeChoosesTheBody)
{
    // All five bodies are filled, so what arrives depends on the type alone.
    DynamicPostData post;
    post.topic = {"i", "n", "d", "p", ""};
    post.service = {"s", "t", "c", "i", "h", "p", "m"};
    post.video = {"i", "n", 1, 2, 3, "p", "q", 4};
    post.card = {"v", "t", "n", "u", true};
    post.link = {"t", "i", "h"};

    const auto sent = [&](int type) {
        post.type = type;
        const FavoriteData item = favorite("dynamicMessage", writtenContent(favoriteOf(post)));
        return *item.dynamicFeed();
    };
    const auto members = [](const auto& body) { return json::compact(parsed(body.toJson())); };
    // The empty number of participants is written as "0".
    EXPECT_EQ(members(sent(1).topic), R"({"desc":"d","name":"n","partakeNum":"0","photoId":"p","topicId":"i"})");
    EXPECT_EQ(members(sent(2).service),
              R"({"content":"c","hlink":"h","iServiceCode":"s","img":"i","mlink":"m","plink":"p","title":"t"})");
    EXPECT_EQ(members(sent(3).video), R"({"du":2,"id":"i","n":"n","pid":"p","pn":"q","psz":4,"ro":3,"sz":1})");
    EXPECT_EQ(members(sent(4).card), R"({"n":"n","sm":true,"t":"t","uid":"u","vid":"v"})");
    EXPECT_EQ(members(sent(5).link), R"({"hlk":"h","img":"i","t":"t"})");
    // The card was filled in the post too, but with type 5 it must not be sent.
    EXPECT_EQ(sent(5).card.t, "");
}

TEST(DynamicPost, ABodyMayArriveAsAnObject)
{
    // The type comes as text and the body as an object, and both are accepted. A sm of 1 is no
    // boolean and reads as false, while the numeric create becomes text.
    const FavoriteData item =
        favorite("dynamicMessage", R"({"type":"4","body":{"uid":"u","sm":1},"create":1700000000123,
                                                             "nickName":"n","employeeCode":"e","photoName":"p"})");
    const DynamicFeedData& feed = *item.dynamicFeed();
    EXPECT_THAT(feed.card, FieldsAre("", "", "", "u", false));
    EXPECT_EQ(feed.create + feed.nickName + feed.employeeCode + feed.photoName, "1700000000123nep");
}

TEST(Favorites, ACommentInTheContentLeavesTheKeptCopyAsItWasRead)
{
    // Before a member, an element, a nested object with its closing bracket, and a closing bracket alone.
    for (const char* content :
         {R"({"content":"c"@,"hlink":"https://shown.example","title":"t"})",
          R"({"hlink":"https://shown.example","imgs":[1@,2],"title":"t"})",
          R"({"hlink":"https://shown.example","title":"t"@,"x":{"hlink":"https://opened.example"@}})",
          R"({"extra":{"a":1@},"hlink":"https://shown.example","title":"t"})"}) {
        // The @ marks the places where the comment goes. JsonCpp can keep comments with the values
        // and write them out again, so the kept copy is compared with one read from the text
        // without them.
        SCOPED_TRACE(content);
        FavoriteData item = favorite("serviceMessage", commented(content));
        EXPECT_EQ(item.serviceContent()->hlink, "https://shown.example");
        EXPECT_EQ(item.contentJson, favorite("serviceMessage", uncommented(content)).contentJson);

        // The kept copy must itself be readable and give the same article. In the third sample, a
        // link in the nested object must not replace the outer one.
        item.readServiceContentText(item.contentJson);
        EXPECT_EQ(item.serviceContent()->hlink, "https://shown.example");
        EXPECT_EQ(item.serviceContent()->title, "t");
    }
}

TEST(Favorites, ACommentInABodyLeavesTheBodyAsItWasSent)
{
    for (const char* body : {R"({"img":"i"@,"t":"sent"})", R"({"t":"sent","x":[1@,2]})",
                             R"({"t":"sent"@,"x":{"t":"other"@}})", R"({"p":{"a":1@},"t":"sent"})"}) {
        SCOPED_TRACE(body);
        // One content serves both kinds: a chat message looks at subType, a dynamic post at type,
        // where 5 selects the link.
        const auto item = [&](const char* kind, const QString& content) {
            return favorite(kind, R"({"subType":2,"type":5,"body":)" + content + "}");
        };
        const QString kept = item("chatMessage", commented(body)).chatContent()->body;
        EXPECT_EQ(kept, item("chatMessage", uncommented(body)).chatContent()->body);
        // The chat keeps its body as text, so that text has to parse again as a typed message. The
        // dynamic post reads its body straight into the link.
        EXPECT_EQ(decoded<TextMsgContent>(kept).t, "sent");
        EXPECT_EQ(item("dynamicMessage", commented(body)).dynamicFeed()->link.t, "sent");
    }
}

// An infinite or undefined latitude must not make the written text invalid JSON. The post still
// arrives, with a latitude of 0 and its longitude unchanged.
TEST(DynamicPost, APointOffTheMapStillBringsThePost)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const double latitude : {kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()}) {
        DynamicPostData post;
        post.creater = "a";
        post.content = "c";
        post.lat = latitude;
        post.lng = 2.5;
        const QString written = FavoriteData::toJson(favoriteOf(post));
        SCOPED_TRACE(written.toStdString());
        EXPECT_TRUE(isStrictJson(written));
        ASSERT_TRUE(json::parse(written));

        const DynamicFeedData feed = *decoded<FavoriteData>(parsed(written)).dynamicFeed();
        EXPECT_EQ(std::tie(feed.creater, feed.content, feed.lat, feed.lng), std::tuple("a", "c", 0.0, 2.5));
    }
}
