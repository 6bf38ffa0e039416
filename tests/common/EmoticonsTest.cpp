/*
 * Checks how emoticon codes in text become image tags and how such tags turn back into codes. The
 * fixture loads kImages into the context before each of its tests, and the helpers build the
 * expected HTML from the same map, so a changed entry alters both sides together. Two tests
 * replace the context's map with their own, and the last runs without the fixture.
 */
#include "common/EmoCommon.h"
#include "support/ContextFixture.h"

#include <QDir>
#include <QUrl>

namespace {

// The keys are chosen to collide: the empty one must never match, "/:ab" extends "/:a", and
// "/:own" and "/:twin" share a file, for which the reverse lookup has to answer "/:own".
const QMap<QString, QString> kImages{
    {"", "empty.png"},
    {"/:a", "Resources/Emotion/tqim_a.png"},
    {"/:ab", "Resources/Emotion/roundemoji/ab.png"},
    {"/:e", "Resources/Emotion/emoji/e.png"},
    {"/:own", "own/o.png"},
    {"/:s", "Resources/Emotion/buddy/s.gif"},
    {"/:twin", "own/o.png"},
};

class Emoticons : public ContextFixture
{
protected:
    Emoticons() { context().setEmoticonMap(kImages); }
};

// Expected text from the file URL up to the end of the onload attribute. It holds the closing
// quote of src but not the opening one, so that callers can put it into a tag of their own. Size 0
// leaves out width and height.
QString source(const QString& code, int size, const QString& script = "ImgInit")
{
    const QString dimensions = size ? QString(R"( width="%1px" height="%1px")").arg(size) : QString();
    return "file:///" + QDir::currentPath() + '/' + kImages[code] + '"' + dimensions +
           " onload=\"javascript:" + script + "(this);\"";
}

QString image(const QString& code, int size, const QString& script = "ImgInit")
{
    return "<img src = \"" + source(code, size, script) + "/>";
}

} // namespace

TEST_F(Emoticons, CodesAndFilesAreLookedUpBothWays)
{
    EXPECT_EQ(CommonFun::getEmotionName("/:twin"), "own/o.png");
    EXPECT_EQ(CommonFun::getEmotionCode("own/o.png"), "/:own");
    EXPECT_EQ(CommonFun::getEmotionCode("o.png"), "");
    EXPECT_TRUE(EmoCommon::containsEmotionCode("x/:/:e"));
    EXPECT_FALSE(EmoCommon::containsEmotionCode("/:A /:ow"));
}

TEST_F(Emoticons, SizeComesFromTheCallerOrTheFolder)
{
    // The caller's 30 counts for "/:a" only with the flag set; otherwise its folder gives 40. A
    // flag with size 0 falls back to the folder too, 120 for "/:s". "/:ab" gets 24 here but 40 in
    // the next test, which passes 0. A file outside the known folders gets no dimensions and the
    // other script.
    const std::tuple<const char*, bool, int, QString> cases[] = {
        {"/:a", false, 30, image("/:a", 40)},
        {"/:ab", false, 24, image("/:ab", 24)},
        {"/:e", false, 24, image("/:e", 49)},
        {"/:s", true, 0, image("/:s", 120)},
        {"/:own", false, 24, image("/:own", 0, "resizeImg")},
        {"/:a", true, 30, image("/:a", 30, "resizeImg")},
    };
    for (const auto& [code, useSize, size, html] : cases)
        EXPECT_EQ(CommonFun::textToHtmlSized(code, useSize, size), html);
}

TEST_F(Emoticons, WholeTextAndStepsAgreeAndNeverBreakATag)
{
    // The longest code wins, so "/:abc" gives the image of "/:ab" and a "c". Inside a tag only the
    // src of an image is resolved, while alt and href keep their codes. A "<" followed by a blank
    // opens no tag, so the code after it is still replaced.
    const std::pair<QString, QString> cases[] = {
        {"x/:abc/:/:a /:o", "x" + image("/:ab", 40) + "c/:" + image("/:a", 40) + " /:o"},
        {R"(<img src="/:a" alt="/:e"/>/:e)", "<img src=\"" + source("/:a", 40) + R"(" alt="/:e"/>)" + image("/:e", 49)},
        {"<a href='x/:a'>1 < /:a</a>", "<a href='x/:a'>1 < " + image("/:a", 40) + "</a>"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(EmoCommon::textToHtmlSized(text, false, 0), expected);

        QString rest = text;
        QString html;
        // Each step takes text off the front of rest and appends its HTML; -1 says that the
        // remainder has been appended as well.
        for (int index = 0; index != -1;)
            EmoCommon::replaceEmotionCodes(rest, index, html, false, 0);
        EXPECT_EQ(html, expected);
    }
}

TEST_F(Emoticons, StepTellsWhichCodeItTook)
{
    QString rest = "x/:e/:a";
    QString html;
    // The -1 passed in does not stop the step; it is merely overwritten.
    int index = -1;
    EmoCommon::replaceEmotionCodes(rest, index, html, false, 0);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(rest, "/:a");
}

TEST_F(Emoticons, TagsTurnBackUpToTheFirstBareCode)
{
    // The bare "/:a" in the third case keeps the "/:s" tag from turning back, yet the last tag
    // does turn back: it repeats the one before the bare code.
    const std::pair<const char*, const char*> cases[] = {
        {R"(x<img src="/:ab"/><img src="/:a" />y<img src="b.png"/>)", R"(x/:ab/:ay<img src="b.png"/>)"},
        {R"(/:a<img src="/:e"/>)", R"(/:a<img src="/:e"/>)"},
        {R"(<img src="/:e"/>/:a<img src="/:s"/><img src="/:e"/>)", R"(/:e/:a<img src="/:s"/>/:e)"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(CommonFun::imageTagsToCodes(html), text);
}

TEST_F(Emoticons, ImageInAFolderWhoseNameEndsAUrlIsStillItsFile)
{
    const QString path = QDir::currentPath() + "/in #1?100%/o.png";
    context().setEmoticonMap({{"/:o", "in #1?100%/o.png"}});
    const QString html = CommonFun::textToHtmlSized("/:o", false, 0);

    const QUrl url(html.section('"', 1, 1));
    EXPECT_EQ(url.path(), '/' + path);
    EXPECT_FALSE(url.hasQuery() || url.hasFragment());
}

TEST_F(Emoticons, NamesReplaceTheShorterKey)
{
    // At the first x both "x" and "xy" fit and the shorter wins, which leaves "yz" to match next.
    // The x inside the inserted name is not replaced again.
    context().setEmoticonTextMap({{"", "none"}, {"x", "笑x"}, {"xy", "long"}, {"yz", "哭"}});
    EXPECT_EQ(CommonFun::htmlToText("axyzxy"), "a[笑x][哭][笑x]y");
}

TEST(EmoticonsWithoutContext, MapsCountAsEmpty)
{
    const QString text = R"(/:a<img src="/:a"/>)";
    EXPECT_EQ(CommonFun::textToHtmlSized(text, false, 0), text);
    EXPECT_EQ(CommonFun::imageTagsToCodes(text), text);
    EXPECT_EQ(CommonFun::htmlToText(text), text);
    EXPECT_EQ(CommonFun::getEmotionName("/:a"), "");
}
