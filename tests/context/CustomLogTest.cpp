/*
 * Checks the filling of the custom log's template, which is kept once it has been used, and the
 * parsing of a number that follows a dash.
 */
#include "context/CustomLog.h"

#include "support/Testing.h"

TEST(CustomLog, TemplateIsFilledByNumberInOnePassAndKept)
{
    EXPECT_EQ(readCustomLogHeader(), "");
    writeFile("Resources/CustomLog/LogHeader.txt", "时间,内容");
    writeFile("Resources/CustomLog/LogTemplate.txt", "%9,%1,%1,\"%8\",%7 100%");
    // The first value is itself "%9" and must stay so, not turn into "i". Value 8 has its quotes
    // doubled and its line break written as \n, while value 7 goes in unchanged.
    const auto fill = [] { return fillCustomLogTemplate("%9", "b", "c", "d", "e", "f", "\"g\"", "say \"hi\"\n", "i"); };

    const QString expected = R"(i,%9,%9,"say ""hi""\n","g" 100%)";
    EXPECT_EQ(fill(), expected);

    writeFile("Resources/CustomLog/LogTemplate.txt", "changed");
    EXPECT_EQ(fill(), expected);
    EXPECT_EQ(readCustomLogTemplate(), "changed");
    EXPECT_EQ(readCustomLogHeader(), "时间,内容");
}

TEST(CustomLog, NumberAfterTheFirstDashIsOneWhenThereIsNone)
{
    // Digits end at the first other character, and 5000000000 needs more than 32 bits. Without a
    // dash the text itself is read, so "42" gives 42; "a-b-3" gives 1, because b follows the first
    // dash.
    const std::pair<const char*, quint64> cases[] = {
        {"\"v-12\"", 12}, {"v-5000000000\"-3", 5000000000}, {"42", 42}, {"v-0", 0}, {"v-x", 1}, {"a-b-3", 1}, {"", 1}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(parseNumberAfterDash(text), number) << text;
}
