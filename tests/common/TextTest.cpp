#include "context/CommonFun.h"
#include "support/Testing.h"

#include <QSet>

#include <clocale>
#include <future>

TEST(Identifiers, NumbersArePaddedToFourCharacters)
{
    EXPECT_EQ(CommonFun::padNumber(7), "0007");
    EXPECT_EQ(CommonFun::padNumber(123456), "123456");
    EXPECT_EQ(CommonFun::padNumber(-5), "00-5");
}

TEST(Identifiers, ThreadsShareOneCounter)
{
    EXPECT_EQ(CommonFun::makeUniqueId(), "impc0");
    EXPECT_EQ(CommonFun::nextSequenceNumber(), "1");

    const auto draw = [] {
        QSet<QString> numbers;
        for (int i = 0; i < 20000; ++i)
            numbers.insert(CommonFun::nextSequenceNumber());
        return numbers;
    };
    auto other = std::async(std::launch::async, draw);
    const QSet<QString> own = draw();
    EXPECT_EQ((own + other.get()).size(), 40000);
}

TEST(Identifiers, RandomValuesDoNotRepeatAndKeepTheirRange)
{
    EXPECT_NE(CommonFun::randomString(32), CommonFun::randomString(32));
    EXPECT_THAT(CommonFun::randomString(99).toStdString(), testing::MatchesRegex("[A-Za-z0-9]{99}"));
    EXPECT_EQ(CommonFun::randomString(-1), "");
    EXPECT_THAT(CommonFun::newUuidBase64().toStdString(), testing::MatchesRegex("[A-Za-z0-9_-]{22}"));

    QSet<qint64> drawn;
    for (int i = 0; i < 500; ++i)
        drawn.insert(CommonFun::randomNumber(3));
    EXPECT_EQ(drawn, QSet<qint64>({0, 1, 2}));
    EXPECT_EQ(CommonFun::randomNumber(0), 0);
}

TEST(Identifiers, DigestsAreUpperCaseAndOfUtf8)
{
    EXPECT_EQ(CommonFun::md5Hex("中"), "AED1DFBC31703955E64806B799B67645");
    EXPECT_EQ(CommonFun::sha1Hex("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
}

TEST(Text, ScramblingMirrorsTheUpperAsciiCodes)
{
    EXPECT_EQ(CommonFun::scrambleText("0Az /中\x7f"), "\x7fn5 /中0");
}

TEST(Text, SearchesNeedALengthThatDependsOnTheirCharacters)
{
    for (const char* text : {"1234", "中国人", "ab", "中1", "１２"})
        EXPECT_TRUE(CommonFun::isSearchTextLongEnough(text, 3)) << text;
    for (const char* text : {"", "123", "中国", "a"})
        EXPECT_FALSE(CommonFun::isSearchTextLongEnough(text, 3)) << text;
    EXPECT_TRUE(CommonFun::containsAsciiLetter("中z"));
    EXPECT_FALSE(CommonFun::containsAsciiLetter("é1_"));
}

TEST(Text, AnyFragmentOfTheMascotListIsAMascotName)
{
    for (const char* name : {"tqlion007.png", "003.png", ""})
        EXPECT_TRUE(CommonFun::isMascotAvatarName(name)) << name;
    for (const char* name : {"tqlion008.png", "TQLION001.png"})
        EXPECT_FALSE(CommonFun::isMascotAvatarName(name)) << name;
}

TEST(Text, PhoneNumbersLoseSeparatorsAndTheOutsideLine)
{
    EXPECT_EQ(CommonFun::stripPhoneSeparators("+90-5.1:2 3"), "90512 3");
    EXPECT_EQ(CommonFun::normalizePhoneNumber("+90-95"), "95");
    EXPECT_EQ(CommonFun::normalizePhoneNumber("9-38"), "38");
    EXPECT_EQ(CommonFun::normalizePhoneNumber("138"), "138");
}

TEST(Text, ListsAndVersionsAreComparedByParts)
{
    EXPECT_TRUE(CommonFun::listContainsValue(" a,b ", ",", "b "));
    EXPECT_FALSE(CommonFun::listContainsValue("a, b", ",", "b"));
    EXPECT_FALSE(CommonFun::listContainsValue("a,,b", ",", " "));

    EXPECT_TRUE(CommonFun::isVersionLower("5.9", "5.10"));
    EXPECT_FALSE(CommonFun::isVersionLower("6.0", "5.9"));
    EXPECT_FALSE(CommonFun::isVersionLower("5.4", "5.4.1"));
}

TEST(Text, ScriptEscapesAreNotEscapedAgain)
{
    EXPECT_EQ(CommonFun::escapeForScript("\\\"'\n\r"), R"(\\\"\'\n\r)");
}

TEST(Text, NarrowTextIsGbkUpToWhatCannotBeConverted)
{
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    EXPECT_EQ(CommonFun::toStdString(L"a?中丂"), "a?\xD6\xD0\x81\x40");
    EXPECT_EQ(CommonFun::toStdString(L"中😀国"), "\xD6\xD0");
    EXPECT_EQ(CommonFun::toStdWString("a?\xD6\xD0"), L"a?中");
    EXPECT_EQ(CommonFun::toStdWString("\xD6\xD0\x81 z"), L"中");
    EXPECT_EQ(CommonFun::toStdWString("\xD6\xD0\xB9"), L"中");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale);
}
