#include "context/UserConfig.h"
#include "records/ThemeData.h"
#include "support/ContextFixture.h"

#include <QDir>

using testing::ElementsAre;

namespace {

class MessageHtml : public ContextFixture
{
protected:
    void useTheme(const QString& name)
    {
        ThemeData theme;
        theme.themeName = name;
        theme.mainColor = "#123456";
        context().setTheme(theme);
    }
};

QString link(const QString& color)
{
    return "<a onfocus='this.blur()' href='web://urllink//www.a.com' style=\"color: " + color +
           ";\" class=\"UNITECLASS\">www.a.com</a>";
}

QString document(const QString& body)
{
    return R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd">)"
           R"(<html><head><meta name="qrichtext" content="1" /><style>p { margin: 0 }</style></head><body>)" +
           body + "</body></html>";
}

QString picture(const QString& source)
{
    return R"(<img src=")" + source + R"(" type="1" style="width:1px" />)";
}

QString plainText(QString html)
{
    CommonFun::htmlToPlainText(html);
    return html;
}

} // namespace

TEST_F(MessageHtml, LinksTakeTheColourOfTheTheme)
{
    useTheme("ThemeBlue");
    EXPECT_EQ(CommonFun::applyThemeToHtml("a  www.a.com", true), "a&nbsp;&nbsp;" + link("#123456"));
    useTheme("ThemeGrey");
    EXPECT_EQ(CommonFun::applyThemeToHtml("www.a.com", true), link("#34BB9C"));
}

TEST_F(MessageHtml, RichTextKeepsItsParagraphsAndTheBlanksOfItsSpans)
{
    const std::pair<QString, QString> cases[] = {
        {document("<p><span>a  &lt;</span>c  d</p><div><span>  </span></div><p><b><span>e  f</span></b></p>"),
         "<p><span>a&nbsp;&nbsp;&lt;</span>c  d</p><div><span>&nbsp;&nbsp;</span></div><p><b><span>e  f</span></b></p>"},
        {document(R"(<p><span>a  b</span><img alt="a  b"/></p>)"),
         R"(<p><span>a&nbsp;&nbsp;b</span><img alt="a  b"/></p>)"},
        {"<p><span>a  b</span></p>", "<p><span>a  b</span></p>"},
        {"</p>a<p>", "</p>a<p>"},
        {R"(<img alt="<p><b></p>">)", R"(<img alt="<p><b></p>">)"},
    };
    for (const auto& [html, expected] : cases)
        EXPECT_EQ(CommonFun::applyThemeToHtml(html, false), expected);
}

TEST_F(MessageHtml, MentionsBecomeColouredNames)
{
    CommonFun::getUserContext()->chatTextColor = QColor(1, 2, 255);
    const QString other = "<a href='metion://urllink//7' style='x'>no at</a><a href='metion://urllink//7'>@plain</a>";
    EXPECT_EQ(CommonFun::colorMentions("<a href='metion://urllink//7' id='i' style='color:red'>@李%1</a> " + other),
              "<span style='color:#0102ff'>@李%1</span> " + other);
}

TEST_F(MessageHtml, PicturePathsAreLocalAndWithoutPlaceholders)
{
    const QString html =
        picture("head.png") + document(picture("file:////a&amp;b.png") + picture("../me/picRec/c.png") + picture("") +
                                       picture("x/failed.png") + picture("x/downagain.png") + picture("Emotion/e.png") +
                                       R"(<img src="bare.png"/><img style="" type="" src="open.png">)");
    const QString own = baseFolder() + "/me/picRec/c.png";
    EXPECT_THAT(CommonFun::collectImagePaths(html, false), ElementsAre("/a&b.png", own, "open.png"));
    EXPECT_THAT(CommonFun::collectImagePaths(html, true), ElementsAre("/a&b.png", own, "Emotion/e.png", "open.png"));
}

TEST(MessageHtmlWithoutContext, ThemeAndAccountCountAsEmpty)
{
    EXPECT_EQ(CommonFun::applyThemeToHtml("www.a.com", true), link(""));
    EXPECT_EQ(CommonFun::colorMentions("text"), "");
    EXPECT_THAT(CommonFun::collectImagePaths(document(picture("../a.png")), true),
                ElementsAre(QDir::currentPath() + "/a.png"));
}

TEST(PlainText, ShortAndLongMarkupReadAlike)
{
    const QString paragraphs = "<p>a  <b>b</b>&lt;<br/>c</p><div>d<img src='x'/></div>";
    const QString text = "a  b<\nc\nd\uFFFC";
    EXPECT_EQ(plainText(document(paragraphs)), text);
    EXPECT_EQ(plainText(document(paragraphs.repeated(200))), (text + '\n').repeated(200).chopped(1));
}

TEST(PlainText, LinkedStyleSheetIsNotOpened)
{
    writeFile(homePath("private.css"), "p { white-space: pre }");
    EXPECT_EQ(plainText("<head><link rel='stylesheet' type='text/css' href='" + homePath("private.css") +
                        "'/></head><p>a\nb</p>"),
              "a b");
}

// With a quadratic walk or a recursive parser these take many minutes or overflow the stack.
TEST_F(MessageHtml, HostileMarkupIsSurvived)
{
    constexpr int kRepeats = 20'000;
    for (const char* piece : {"<div>a", "<p><span>a  b", "<tr><td colspan=20000 rowspan=20000>a</td></tr>", "</p><img>",
                              "<a href='metion://urllink//'style='", "<img src=\"a\" ", "<body", "www.a  ", "<"}) {
        const QString html = document(QString(piece).repeated(kRepeats));
        EXPECT_FALSE(CommonFun::applyThemeToHtml(html, false).isEmpty()) << piece;
        EXPECT_EQ(CommonFun::colorMentions(html), html) << piece;
        EXPECT_TRUE(CommonFun::collectImagePaths(html, true).isEmpty()) << piece;
        EXPECT_TRUE(CommonFun::escapeIfMarkup(html).startsWith("&lt;")) << piece;
        EXPECT_LT(plainText(html).size(), html.size()) << piece;
    }
}
