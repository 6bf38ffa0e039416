/*
 * Checks how web addresses in message text become links, and how the escaping helpers treat markup
 * and line feeds. The link helpers edit a string in place, so linkified works on a copy and
 * returns it, and link builds the expected anchor around an address exactly as it was typed. The
 * input may be plain text, escaped text or HTML, which is why many cases are about where an
 * address ends.
 */
#include "context/CommonFun.h"
#include "support/Testing.h"

namespace {

QString linkified(QString text)
{
    // The "%1" must come out literally; it would be lost if the result were built with
    // QString::arg in the wrong order.
    CommonFun::linkifyUrls(text, "id='%1'");
    return text;
}

QString link(const QString& address)
{
    return "<a onfocus='this.blur()' href='web://urllink//" + address + "' id='%1'>" + address + "</a>";
}

} // namespace

TEST(Links, AddressesBecomeLinksAndBlanksStayVisible)
{
    const QString loneSurrogate(QChar(0xD83D));
    // Of several blanks all but the last become &nbsp;, though not inside a tag. An apostrophe
    // ends the address, as it would otherwise close the href. A "<" before a blank is text, and
    // the odd quote in "it's" must not hide the end of its tag.
    const std::pair<QString, QString> cases[] = {
        {"see   WWW.A.com/x?y=%20&z#1 now", "see&nbsp;&nbsp; " + link("WWW.A.com/x?y=%20&z#1") + " now"},
        {"ftp://a&nbsp;&nbsp;https://b.c", link("ftp://a") + "&nbsp;&nbsp;" + link("https://b.c")},
        {"http://中文.com后", link("http://中文.com") + "后"},
        {"www.a.com'onclick='x", link("www.a.com") + "'onclick='x"},
        {"1 < 2 www.a.com > 0", "1 < 2 " + link("www.a.com") + " > 0"},
        {"<p  title=it's>www.a.com</p>", "<p  title=it's>" + link("www.a.com") + "</p>"},
        {"<a href='x'>y</a>www.a.com", "<a href='x'>y</a>" + link("www.a.com")},
        {loneSurrogate + "www.a.com", loneSurrogate + link("www.a.com")},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(linkified(text), expected);
}

TEST(Links, InEscapedTextAnAddressEndsBeforeAnEntityButAmp)
{
    // An ampersand ends the address when a whole entity follows, even an unknown one such as
    // "&b;". &amp; in any case is part of the address, and so are "&y=2;" and "&#;", which do not
    // have the form of an entity.
    const std::pair<QString, QString> cases[] = {
        {"&lt;https://docs.example/a&gt;", "&lt;" + link("https://docs.example/a") + "&gt;"},
        {"&quot;https://a.example/b&quot;.", "&quot;" + link("https://a.example/b") + "&quot;."},
        {"文档&lt;www.docs.example/c&gt;在这", "文档&lt;" + link("www.docs.example/c") + "&gt;在这"},
        {"(www.a.com/?p=1&amp;q=2&AMP;r=3&#39;)", "(" + link("www.a.com/?p=1&amp;q=2&AMP;r=3") + "&#39;)"},
        {"www.a.com/b&#x27;c www.d.com&nbsp;e", link("www.a.com/b") + "&#x27;c " + link("www.d.com") + "&nbsp;e"},
        {"www.a.com/?a&b;c=1&d#e;f", link("www.a.com/?a") + "&b;c=1&d#e;f"},
        {"www.a.com/?x=1&y=2;z&#;", link("www.a.com/?x=1&y=2;z&#;")},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(linkified(text), expected);
}

TEST(Links, TextWithoutAFreeAddressIsUnchanged)
{
    // Blanks stay as they are when no link is made. A quoted ">" does not end a tag and an
    // unclosed tag runs to the end of the text. The last entry shows that linking a finished link
    // again changes nothing.
    for (const QString& text : QStringList{"", "a  b &nbsp;&nbsp; www. http://", R"(<img src="http://a.com/b.png"/>)",
                                           R"(<img alt = ">" src='http://a.com'>)", "<img alt='www.a.com",
                                           "<A href=x><b>www.a.com</b></A>", link("www.a.com")})
        EXPECT_EQ(linkified(text), text);
}

TEST(HtmlEscaping, EachEscaperTouchesOnlyItsOwnCharacters)
{
    EXPECT_EQ(CommonFun::escapeLessThan("<b>&\""), "&lt;b>&\"");
    EXPECT_EQ(CommonFun::escapeAngleBrackets("<b>\"&quot;&amp;"), "&lt;b&gt;\"\"&amp;");
    // &amp; is not decoded, so "&amp;lt;" cannot turn into "<" in a second step.
    EXPECT_EQ(CommonFun::unescapeHtmlEntities("&lt;b&gt;&quot;&amp;lt;"), "<b>\"&amp;lt;");
}

TEST(HtmlEscaping, OnlyMarkupIsEscaped)
{
    EXPECT_EQ(CommonFun::escapeIfMarkup(" a  \"b\" > c & d"), " a  \"b\" > c & d");
    EXPECT_EQ(CommonFun::escapeIfMarkup("<b>\"a\"</b>"), "&lt;b&gt;&quot;a&quot;&lt;/b&gt;");
    // An entity alone already counts as markup, whereas a lone "&" or ">" does not.
    EXPECT_EQ(CommonFun::escapeIfMarkup("&lt;"), "&amp;lt;");
}

TEST(HtmlEscaping, LinesBecomeBreaksOrParagraphs)
{
    QString breaks = "a %1\n";
    QString paragraphs = breaks;
    CommonFun::lineFeedsToBr(breaks);
    CommonFun::wrapLinesInParagraphs(paragraphs);
    EXPECT_EQ(breaks, "a %1<br/>");
    // The text after the final line feed is an empty line, which gets a paragraph with a break of
    // its own.
    EXPECT_EQ(paragraphs, "<p>a %1</p>\n<p><br/></p>\n");
}
