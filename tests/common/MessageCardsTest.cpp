#include "context/CommonFun.h"
#include "support/Testing.h"

namespace {

const QString kHostile = "\"><i>%2";
const QString kEscaped = "&quot;&gt;&lt;i&gt;%2";
const QString kHtml = "<b>%1%4%5</b>";

} // namespace

TEST(MessageCards, ButtonAndFileRowEscapeEveryValue)
{
    EXPECT_EQ(CommonFun::makeCardButton("l" + kHostile, "i" + kHostile, "m" + kHostile),
              R"(<div id="i)" + kEscaped + R"(" msgid="m)" + kEscaped +
                  R"html(" class="cardbtn" onclick="cardbtnclicked(this)">l)html" + kEscaped + "</div>");
    EXPECT_EQ(
        CommonFun::makeCardFile("i<", "a&%5.xyz", "s\"", "d>", 32),
        R"html(<div id="i&lt;" filename="a&amp;%5.xyz" filesize="s&quot;" docId="d&gt;" onclick="cardfiledownload(this)")html"
        R"( class="cardline"><img src="file:///Resources/images/mucOnlineDoc/unknow.png")"
        R"( style="width:32px;height:32px;float:left;margin-top:6px;">)"
        R"(<div class="cardContentText">a&amp;%5.xyz</div></div>)");
}

TEST(MessageCards, ImagePathStaysInsideItsUrl)
{
    EXPECT_EQ(CommonFun::makeCardImage("f\"", "d/a);('\"&.png"),
              R"(<div class="cardimg" fileid = "f&quot;" style="background:url(d/a%29;%28%27%22&amp;.png) center)"
              R"( no-repeat;" name="a);('&quot;&amp;.png"></div>)");
}

TEST(MessageCards, MixedCardFloatsItsPictureOnEitherSide)
{
    EXPECT_EQ(CommonFun::makeCardMixed(kHtml, "l\"", "d/<.png", 1, "r", "s", 1),
              R"(<div style="margin:16px 12px 12px 12px;"><img fileid = "l&quot;" src="d/&lt;.png" name="&lt;.png")"
              R"( style="width:63px;height:63px;float:left;"/>)"
              R"(<div class="cardMixContentText" style="margin-left:71px;min-height:63px;">)" +
                  kHtml + "</div></div>");
    EXPECT_EQ(
        CommonFun::makeCardMixed(kHtml, "", "d/a.png", 1, "r", "s\"", 1),
        R"(<div style="margin:16px 12px 12px 12px;"><div class="cardMixContentText" style="margin-right:29px;">)" +
            kHtml +
            R"(</div><img fileid = "r" src="s&quot;" name="a.png" style="width:21px;height:21px;float:right;"/>)"
            "</div>");
    EXPECT_EQ(CommonFun::makeCardMixed(kHtml, "", "d/a.png", 1, "", "s", 1),
              R"(<div style="color:#121A2C;font-family:microsoft yahei;font-size:15px;padding:10px 12px 0 12px;;">)" +
                  kHtml + "</div>");
}

TEST(MessageCards, TitleTakesOnlyAValidColour)
{
    const QString layout =
        R"(font-family:microsoft yahei;font-size:17px;height:25px;padding:8px 12px 5px 12px;" class="cardtitle";)";
    EXPECT_EQ(CommonFun::makeCardTitle(kHtml, true, "#0A0b0c", true),
              R"(<div style="color:#ffffff;background-color:#0A0b0c;)" + layout + "font-weight:bold;\">" + kHtml +
                  "</div>");
    for (const char* color : {"", "#12", "nocolour", "red;top:0", "red中\" onclick=\"x", "red\n"})
        EXPECT_EQ(CommonFun::makeCardTitle("t", true, color, false), R"(<div style="color:;)" + layout + "\">t</div>");
}

TEST(MessageCards, LinesCarryTheirIcon)
{
    EXPECT_EQ(CommonFun::makeCardLine("%2", kHtml),
              R"(<div class="cardline"><div class="cardIcon">&#xe615</div><div class="cardContentText">%2)" + kHtml +
                  "</div></div>");
    EXPECT_EQ(CommonFun::makeUnsupportedCard(),
              R"(<div class="cardline"><div class="cardIcon" style="color:#ff6562;">&#xf658</div>)"
              R"(<div class="cardContentText">unsupportedMessage</div></div>)");
}
