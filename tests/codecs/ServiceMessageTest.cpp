/*
 * Checks how one record reads service messages that arrive as JSON, XML or plain text. fromText
 * picks the format, and a body that cannot be read as either structure becomes a message of kind
 * "1" with the body as its content. The kind in tp then decides which keys are read. Most tests
 * squeeze the seven article fields into one string with article, while the last ones cover the
 * separate business part and the approval words.
 */
#include "Reading.h"
#include "context/UserConfig.h"
#include "records/ServiceMsgContent.h"
#include "support/ContextFixture.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

using ServiceMessage = ContextFixture;

ServiceMsgContent fromText(const QString& body)
{
    ServiceMsgContent message;
    message.fromText(body);
    return message;
}

// Empty fields still leave their separators, so a message without any article field gives six
// bars.
QString article(const ServiceMsgContent& m)
{
    return QStringList{m.tp, m.t, m.c, m.img, m.hlk, m.plk, m.mlk}.join('|');
}

/// An XML body of kind "3" whose elements are nested that deep.
QString nestedBody(int depth, const QString& opening = "<a>")
{
    // The service element counts as the first level, hence depth - 1 openings. An opening may be
    // replaced by a trickier one, but it must leave exactly one element open for its closing tag.
    return "<service><type>3</type>" + opening.repeated(depth - 1) + QString("</a>").repeated(depth - 1) + "</service>";
}

constexpr char kArticles[] =
    R"({"tp":2,"t":"T","c":"<C>","img":"I","hlk":"H","plk":"P","mlk":"M","lb":"L","w":640,"h":360,
    "items":[{"t":"t","c":"c","img":"i","hlk":"h","plk":"p","mlk":"m","w":1,"h":2}]})";

} // namespace

TEST_F(ServiceMessage, ArticlesTakeTheSizeOfTheirMessage)
{
    const ServiceMsgContent message = fromText(kArticles);
    EXPECT_EQ(message.lb, "L");
    // The article's own size of 1 by 2 gives way to the message's 640 by 360.
    EXPECT_THAT(message.items, ElementsAre(FieldsAre("t", "c", "i", "h", "p", "m", 640, 360)));
    // Only the seven article fields are written; the label, the size and the items are left out.
    EXPECT_EQ(ServiceMsgContent::toJson(message),
              R"({"c":"<C>","hlk":"H","img":"I","mlk":"M","plk":"P","t":"T","tp":2})"
              "\n");
}

TEST_F(ServiceMessage, OneArticleCanBeTakenOut)
{
    ServiceMsgContent message = fromText(kArticles);
    message.sc = "svc";
    message.se = true;

    // Index 0 is the message itself and index 1 its first item, which takes over the message's
    // kind.
    EXPECT_EQ(article({message, 0}), "2|T|<C>|I|H|P|M");
    EXPECT_EQ(article({message, 1}), "2|t|c|i|h|p|m");
    EXPECT_TRUE(ServiceMsgContent(message, 1).se);
    // With one item the valid indexes are 0 and 1. Outside that range the article fields stay
    // empty, even the kind, but sc is still copied.
    for (int index : {-1, 2}) {
        EXPECT_EQ(article({message, index}), "||||||");
        EXPECT_EQ(ServiceMsgContent(message, index).sc, "svc");
    }
}

TEST_F(ServiceMessage, EachKindReadsItsOwnKeys)
{
    // Every call offers the same keys, so a field that stays empty shows that the kind does not
    // read it. The kind is inserted as raw JSON.
    const auto ofKind = [](const QString& kind) {
        return fromText(R"({"t":"T","c":"a  b","img":"I","hlk":"H","plk":"P","mlk":"M","at":"all","fn":"f","obj":"o",
            "du":9,"reqId":"q","s":"s","ak":"k","rId":"i","r":"r","vtn":"team",
            "imgs":[{"id":"a","fid":"f","sz":1,"w":2,"h":3,"type":4,"tp":5,"pkid":"p"}],"tp":)" +
                        kind + "}");
    };
    EXPECT_EQ(article(ofKind(R"("1")")), "1|T|a  b||||");
    EXPECT_EQ(ofKind("1.0").at, "all");

    const ServiceMsgContent file = ofKind("3");
    EXPECT_EQ(std::tie(file.fn, file.obj, file.du, file.t), std::tuple("f", "o", 9, ""));

    const ServiceMsgContent request = ofKind("5");
    // The status of 3 comes from the reader, as the text has no such key.
    EXPECT_EQ(std::tuple(article(request), request.reqId, request.status), std::tuple("5|T|a  b||H|P|M", "q", 3));

    // Has to be set before the message is read, because reading copies it into imgDir.
    UserConfig::instance()->picSubDir = "2024-03";
    const ServiceMsgContent pictures = ofKind("7");
    EXPECT_THAT(pictures.imgs, ElementsAre(FieldsAre("a", "f", 1, 2, 3, 4, "")));
    EXPECT_EQ(pictures.imgDir, "2024-03");

    const ServiceMsgContent eleven = ofKind("11");
    EXPECT_EQ(eleven.s + eleven.ak + eleven.rId + eleven.r, "skir");

    EXPECT_EQ(article(ofKind("38")), "38||unsupportedMessage||||");
    // "020" is not taken for kind 20, though it is kept in tp as written.
    EXPECT_EQ(article(ofKind(R"("020")")), "020||unsupportedMessage||||");
    EXPECT_EQ(ofKind("[]").vtn, "team");
}

TEST_F(ServiceMessage, AWrongTypeReadsAsAbsent)
{
    const ServiceMsgContent message =
        fromText(R"({"tp":2,"t":{},"c":"kept","w":"wide","h":1e30,"at":5,"items":[7,{"t":[]}]})");
    // A number too large for an int, such as 1e30, reads as 0. Items of the wrong type still take
    // a place in the list, which is why its size is 2.
    EXPECT_EQ(article(message), "2||kept||||");
    EXPECT_EQ(std::tuple(message.w, message.h, message.at, message.items.size()), std::tuple(0, 0, "", 2));
}

TEST_F(ServiceMessage, JsonThatIsNoObjectIsPlainText)
{
    for (const QString& body : QStringList{"{broken <b>", "[1]", "42", "null", QString(R"({"a":)").repeated(5000)}) {
        // This calls fromJson directly, which keeps the body unescaped. The last body is 5000
        // unclosed objects deep and has to end the same way.
        const auto message = decoded<ServiceMsgContent>(body);
        EXPECT_EQ(message.tp, "1");
        EXPECT_EQ(message.c, body);
    }
}

TEST_F(ServiceMessage, XmlGivesArticlesAndFiles)
{
    ServiceMsgContent message;
    message.t = "held";
    message.fromXml("<service><type>2</type><title>T</title><content>C</content><img>I</img><label>L</label>"
                    "<hlink>H</hlink><plink>P</plink><mlink>M</mlink><sub><item><title>t</title><content>c</content>"
                    "<img>i</img><hlink>h</hlink><plink>p</plink><mlink>m</mlink></item><x:y/><item/></sub></service>");
    // The title T does not replace the t that was already held.
    EXPECT_EQ(article(message), "2|held|C|I|H|P|M");
    EXPECT_EQ(message.lb, "L");
    // The empty item counts as a second article, while the foreign element x:y adds none.
    EXPECT_THAT(message.items, ElementsAre(FieldsAre("t", "c", "i", "h", "p", "m", 0, 0), testing::_));

    const ServiceMsgContent file = fromText("<service><type>3</type><title>T</title><fileName>f</fileName>"
                                            "<objectId>o</objectId><duration>12</duration></service>");
    EXPECT_EQ(std::tie(file.t, file.fn, file.obj, file.du), std::tuple("T", "f", "o", 12));
}

TEST_F(ServiceMessage, XmlContentBecomesHtmlWithoutTheSendersMarkup)
{
    // Every "<" is escaped after the XML has been decoded, including the one from CDATA, and a
    // double blank becomes two &nbsp;. The link ends at the quote, so the onclick text stays
    // outside the tag.
    EXPECT_EQ(fromText("<service><content>&lt;img src=x>  <![CDATA[<b>]]> www.a.cn'onclick='x</content></service>").c,
              "&lt;img src=x>&nbsp;&nbsp;&lt;b> "
              "<a onfocus='this.blur()' href='web://urllink//www.a.cn' >www.a.cn</a>'onclick='x");
    EXPECT_EQ(article(fromText(" <service/>")), "1|| &lt;service/>||||");
    EXPECT_EQ(article(fromText("<service><b>")), "1||&lt;service>&lt;b>||||");
}

TEST_F(ServiceMessage, XmlNestedTooDeeplyIsPlainText)
{
    EXPECT_EQ(fromText(nestedBody(200)).tp, "3");
    EXPECT_EQ(fromText(nestedBody(201)).tp, "1");
    // The last three openings contain "/>" or "</a>" where it closes nothing. A depth count that
    // just searched for those characters would take the elements for closed and miss the limit of
    // 200.
    for (const char* disguised : {"<a>", "<a b='/>'>", "<a><!--</a>-->", "<a><![CDATA[</a>]]>"})
        EXPECT_EQ(fromText(nestedBody(20'000, disguised)).tp, "1") << disguised;
}

TEST_F(ServiceMessage, TheBusinessPartComesBack)
{
    ServiceMsgContent message;
    message.businessFromJson(R"({"srvType":2,"sc":"服务","businessCode":"b","status":4})");
    // Broken text changes nothing, unlike the empty text below, which resets srvType.
    message.businessFromJson("broken");
    EXPECT_EQ(message.businessToJson(), R"({
   "businessCode" : "b",
   "sc" : "服务",
   "srvType" : 2,
   "status" : 4
}
)");

    // srvType "2" is no number and reads as 0. In both cases the business code is gone, while sc
    // and the status of 4 survive; that status is no longer written.
    for (const char* text : {"", R"({"srvType":"2","sc":[],"status":1})"}) {
        ServiceMsgContent reset = message;
        reset.businessFromJson(text);
        EXPECT_EQ(reset.businessToJson(), "{\n   \"sc\" : \"服务\",\n   \"srvType\" : 0\n}\n");
        EXPECT_EQ(reset.status, 4);
    }
}

TEST_F(ServiceMessage, ApprovalStatesHaveWords)
{
    QStringList words;
    // An unknown state adds an empty string, so the words stay aligned with the states.
    for (const char* state : {"0", "1", "2", "3", "4", "x"})
        words += ServiceMsgContent::statusText(state);
    EXPECT_THAT(words, ElementsAre("", "agreed", "disagreed", "rejected", "approved", ""));
}
