#include "constants/EmoticonTables.h"

#include "json/Document.h"
#include "support/Testing.h"

namespace {

struct Set
{
    const QString& plain;
    const QString& simplified;
    const QString& traditional;
    unsigned rowCount;
    const char* firstRow;
};

const Set kSets[] = {
    {EMOTICON_JSON_CLASSIC, EMOTICON_JSON_CLASSIC_CN, EMOTICON_JSON_CLASSIC_TW, 140,
     R"({"explain":"微笑","image":"0_weixiao.gif","shortcut":"/:qwx","showimage":"0_weixiao.png"})"},
    {EMOTICON_JSON_SMALL, EMOTICON_JSON_SMALL_CN, EMOTICON_JSON_SMALL_TW, 83,
     R"({"showimage":"tqim_small_a001_smile.png","image":"tqim_small_a001_smile.webp",)"
     R"("shortcut":"/:wx","explain":"微笑"})"},
    {EMOTICON_JSON_LZ, EMOTICON_JSON_LZ_CN, EMOTICON_JSON_LZ_TW, 27,
     R"({"explain":"哇塞","image":"1woow.gif","shortcut":"/:lzwasai","showimage":"1woow.png"})"},
    {EMOTICON_JSON_UNICODE, EMOTICON_JSON_UNICODE_CN, EMOTICON_JSON_UNICODE_TW, 84,
     R"({"showimage":"Angry-Face.png","image":"Angry-Face.png","shortcode":"1F620","shortcut":"/:ej1f620:"})"},
    {EMOTICON_JSON_MASCOT, EMOTICON_JSON_MASCOT_CN, EMOTICON_JSON_MASCOT_TW, 16,
     R"({"explain":"发红包","image":"01mascot_hongbao.gif",)"
     R"("shortcut":"/:szhongbao","showimage":"01mascot_hongbao.png"})"},
    {EMOTICON_JSON_TQSMILE, EMOTICON_JSON_TQSMILE_CN, EMOTICON_JSON_TQSMILE_TW, 43,
     R"({"explain":"微笑示好","image":"1tqsmile.gif","shortcut":"/:tqsmile","showimage":"1tqsmile.png"})"},
    {EMOTICON_JSON_BUDDY, EMOTICON_JSON_BUDDY_CN, EMOTICON_JSON_BUDDY_TW, 28,
     R"({"showimage":"buddy_aini.png","image":"buddy_aini.gif","shortcut":"/:buddyaini","explain":"爱你"})"},
    {EMOTICON_JSON_ROUND, EMOTICON_JSON_ROUND_CN, EMOTICON_JSON_ROUND_TW, 65,
     R"({"showimage":"01roundemoji_daxiao.png","image":"01roundemoji_daxiao.gif",)"
     R"("shortcut":"/:emdaxiao","explain":"大笑"})"},
};

Json::Value rowsOf(const QString& table)
{
    return json::parse(table).value()["emoticons"];
}

Json::Value rowsWithoutNames(const QString& table)
{
    Json::Value rows = rowsOf(table);
    for (Json::Value& row : rows)
        row.removeMember("explain");
    return rows;
}

} // namespace

TEST(EmoticonTables, EachSetIsCompactJsonInItsOwnMemberOrder)
{
    for (const Set& set : kSets) {
        EXPECT_THAT(set.plain.toStdString(),
                    testing::StartsWith(std::string(R"({"emoticons":[)") + set.firstRow + ",{"));
        EXPECT_EQ(rowsOf(set.plain).size(), set.rowCount) << set.firstRow;
    }
}

TEST(EmoticonTables, CopiesDifferOnlyInTheTraditionalNames)
{
    for (const Set& set : kSets) {
        EXPECT_EQ(set.simplified, set.plain);
        EXPECT_EQ(rowsWithoutNames(set.traditional), rowsWithoutNames(set.plain));
        EXPECT_EQ(set.traditional == set.plain, set.plain == EMOTICON_JSON_UNICODE) << set.firstRow;
    }
    EXPECT_EQ(rowsOf(EMOTICON_JSON_LZ_TW)[0]["explain"], "哇塞");
    EXPECT_EQ(rowsOf(EMOTICON_JSON_LZ_TW)[1]["explain"], "麼麼噠");
}

TEST(EmoticonTables, NoShortcutIsTheBeginningOfAnother)
{
    QStringList shortcuts;
    for (const Set& set : kSets) {
        for (const Json::Value& row : rowsOf(set.plain))
            shortcuts.append(json::asText(row["shortcut"]));
    }
    shortcuts.sort();

    ASSERT_EQ(shortcuts.size(), 486);
    for (int i = 1; i < shortcuts.size(); ++i)
        EXPECT_FALSE(shortcuts[i].startsWith(shortcuts[i - 1])) << shortcuts[i];
}

TEST(EmoticonTables, ThreeUnicodeRowsStayIrregular)
{
    const Json::Value rows = rowsOf(EMOTICON_JSON_UNICODE);
    EXPECT_EQ(rows[2]["shortcut"], "/:ej1F627:");
    EXPECT_EQ(rows[81]["shortcut"], "/:ej1f64f");
    EXPECT_EQ(rows[83]["shortcode"], "1F44d");
}
