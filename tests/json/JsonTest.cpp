#include "codecs/Reading.h"
#include "json/Document.h"
#include "json/Lenient.h"
#include "support/Testing.h"

#include <json/reader.h>

#include <limits>

TEST(Json, ParsesOnlyWhatIsJson)
{
    for (const char* text :
         {"{}", "[ ]\n", "[[1], {}]", "[1] // comment", " 3 \n", "null", "\"a\"", "{\"a\":1} and more"})
        EXPECT_TRUE(json::parse(text)) << text;
    for (const char* text : {"", "hello", "3 apples", "null pointer", "[1] see below", "[] to do", "\"a\" b", "[1,]",
                             "{\"a\":1,}", "{\"a\":"})
        EXPECT_FALSE(json::parse(text)) << text;
    EXPECT_FALSE(json::parse(QString(100'000, '[')));
}

TEST(Json, WritesNonAsciiUnescaped)
{
    Json::Value value;
    value["b"] = json::string("中é😀/\x01\n\"");
    value["a"] = json::string("\\u4e2d\\中");
    value["c"].append(1);

    EXPECT_EQ(json::compact(value), R"({"a":"\\u4e2d\\中","b":"中é😀/\u0001\n\"","c":[1]})");
    EXPECT_EQ(json::indented(value), R"({
   "a" : "\\u4e2d\\中",
   "b" : "中é😀/\u0001\n\"",
   "c" : [ 1 ]
}
)");
}

TEST(Json, TextKeepsAnEmbeddedNul)
{
    const QString text = QString("a") + QChar(0) + "b";
    EXPECT_EQ(json::asText(json::parse(json::compact(json::string(text))).value()), text);
}

TEST(Json, TextThatStartsWithAByteOrderMarkComesBackWhole)
{
    const QChar mark(0xFEFF);
    for (const QString& text : {QString(mark) + "bom", QString(2, mark), QString("in") + mark + "side"}) {
        Json::Value object;
        object["t"] = json::string(text);
        for (const QString& written : {json::compact(object), json::indented(object)}) {
            SCOPED_TRACE(written.toStdString());
            const Json::Value root = json::parse(written).value();
            EXPECT_EQ(json::asText(root["t"]), text);
            EXPECT_EQ(json::text(root, "t"), text);
        }
        EXPECT_EQ(json::asText(json::parse(json::compact(json::string(text))).value()), text);
    }
}

TEST(Json, LenientGettersConvertWhatTheyCan)
{
    const Json::Value root = json::parse(R"({"n":12,"r":-3.9,"t":true,"big":9007199254740993})").value();

    EXPECT_EQ(json::text(root, "n"), "12");
    EXPECT_EQ(json::text(root, "t"), "true");
    EXPECT_TRUE(json::flag(root, "n"));
    EXPECT_EQ(json::integer(root, "r"), -3);
    EXPECT_EQ(json::integer(root, "t"), 1);
    EXPECT_EQ(json::integer64(root, "big"), 9007199254740993);
}

TEST(Json, LenientGettersReadTheWrongTypeAsAbsent)
{
    for (const char* text : {R"({"k":[1]})", R"({"k":{"a":1}})", R"({"k":null})", "{}", "[1]", "7"}) {
        SCOPED_TRACE(text);
        const Json::Value root = json::parse(text).value();
        EXPECT_EQ(json::text(root, "k"), "");
        EXPECT_FALSE(json::flag(root, "k"));
        EXPECT_EQ(json::integer(root, "k"), 0);
    }
    for (const char* number : {"\"5\"", "1e30", "9223372036854775808", "9223372036854775808.0"}) {
        SCOPED_TRACE(number);
        const Json::Value root = json::parse(QString("{\"k\":%1}").arg(number)).value();
        EXPECT_EQ(json::integer(root, "k"), 0);
        EXPECT_EQ(json::integer64(root, "k"), 0);
        EXPECT_EQ(json::array(root, "k").size(), 0U);
    }
}

TEST(Json, RealsThatJsonCannotCarryAreWrittenAsNull)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    Json::Value value;
    value["a"] = kInfinity;
    value["b"] = -kInfinity;
    value["c"] = std::numeric_limits<double>::quiet_NaN();
    value["d"].append(kInfinity);
    value["e"] = 1.5;

    EXPECT_EQ(json::compact(value), R"({"a":null,"b":null,"c":null,"d":[null],"e":1.5})");
    for (const QString& written : {json::compact(value), json::indented(value)}) {
        SCOPED_TRACE(written.toStdString());
        EXPECT_TRUE(isStrictJson(written));
        EXPECT_EQ(json::compact(json::parse(written).value()), R"({"a":null,"b":null,"c":null,"d":[null],"e":1.5})");
    }
}

TEST(Json, ACommentIsReadButNeverWrittenAgain)
{
    // Before a member, an element, a nested object and a closing bracket.
    for (const char* text :
         {R"({"a":1@,"b":2,"c":3})", R"([1@,2,3])", R"({"a":1,"c":3@,"z":{"b":2}})", R"({"a":{"b":2@},"c":3})"}) {
        SCOPED_TRACE(text);
        const Json::Value read = json::parse(commented(text)).value();
        const QString written = json::indented(read);
        EXPECT_EQ(written, json::indented(json::parse(uncommented(text)).value()));
        EXPECT_EQ(json::compact(json::parse(written).value()), json::compact(read));

        // A value that a host has read itself, comments and all.
        Json::Value withComments;
        ASSERT_TRUE(Json::Reader().parse(commented(text).toStdString(), withComments));
        EXPECT_EQ(json::indented(withComments), written);
    }
}
