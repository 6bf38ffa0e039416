#include "common/CChCharacterToPP.h"
#include "context/CommonFun.h"
#include "support/Testing.h"

namespace {

const CChCharacterToPP& converter()
{
    return *CChCharacterToPP::getInstance();
}

} // namespace

TEST(Pinyin, NamesAreReadAsNames)
{
    const std::pair<const char*, const char*> names[] = {
        {"王伟", "wangwei"},   {"李娜", "lina"},         {"张鑫", "zhangxin"},        {"吕婷婷", "lutingting"},
        {"曾璐", "zenglu"},    {"沈梓萱", "shenzixuan"}, {"欧阳昊", "ouyanghao"},     {"闫睿", "yanrui"},
        {"缪晟", "miaosheng"}, {"覃怡", "qinyi"},        {"刘长江", "liuchangjiang"}, {"邹钰", "zouyu"},
    };
    for (const auto& [name, pinyin] : names) {
        EXPECT_EQ(converter().getFullPinyin(name, false), pinyin);
        EXPECT_EQ(CommonFun::getPinyinInitials(name), converter().getInitials(name).toUpper()) << name;
    }
    EXPECT_EQ(converter().getFullPinyin("中国", true), "zhong");
}

TEST(Pinyin, OtherCharactersAreCopiedMarkedSkippedOrEndTheText)
{
    const struct
    {
        const char *text, *full, *initials, *unicodeInitials;
    } cases[] = {
        {"", "", "", ""},
        {"Hello 世界", "hello shijie", "hello sj", "HELLOSJ"},
        {"a1二，", "a1er?", "a1e?", "A1E"},
        {"丂中", "zhong", "z", "KZ"}, // Only GBK has the first.
        {"中😀국国", "zhong", "zg", "ZG"},
        {"一丁龥龦", "yiding", "yd", "YDY"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(converter().getFullPinyin(c.text, false), c.full);
        EXPECT_EQ(converter().getInitials(c.text), c.initials);
        EXPECT_EQ(CommonFun::getPinyinInitials(c.text), c.unicodeInitials);
    }
}

TEST(Pinyin, EveryCharacterOfGb2312HasASyllable)
{
    const std::pair<int, const char*> codes[] = {
        {-1, "?"},     {312, "?"},    {1600, "?"},   {1601, "A"},     {1602, "A"},   {1603, "AI"},
        {1662, "BAI"}, {2294, "ER"},  {2590, "GUO"}, {5448, "ZHONG"}, {5589, "ZUO"}, {5590, "?"},
        {5600, "?"},   {5601, "CHU"}, {5695, "?"},   {8794, "ZHA"},   {8795, "?"},   {8801, "?"},
    };
    for (const auto& [code, syllable] : codes)
        EXPECT_EQ(CChCharacterToPP::codeToPinyin(code), syllable) << code;

    int withSyllable = 0;
    for (int code = 0; code < 9500; ++code)
        withSyllable += code % 100 >= 1 && code % 100 <= 94 && CChCharacterToPP::codeToPinyin(code) != "?";
    EXPECT_EQ(withSyllable, 6763);
}
