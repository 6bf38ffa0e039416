/*
 * Checks the conversions between emoji shortcuts, code points and bracketed texts. The fixture's
 * tests first load the maps into the context, because the expected strings follow from those
 * entries.
 */
#include "records/MessageData.h"
#include "support/ContextFixture.h"

using Emoji = ContextFixture;

TEST_F(Emoji, KnownShortcutsBecomeCharacters)
{
    context().setEmojiCodeMap({{"/:ej1f600:", 0x1F600}, {"/:ej263a:", 0x263A}});
    // The second shortcut is well formed but unmapped and the last lacks its closing colon, so
    // both stay as typed.
    QString text = "a/:ej1f600:/:ejffff:/:ej263a:/:ej263a";
    CommonFun::decodeEmojiShortcuts(text);
    EXPECT_EQ(text, "a😀/:ejffff:☺/:ej263a");

    quint16 high = 0;
    quint16 low = 0;
    // 0x1F600 - 0x10000 is 0xF600; its upper ten bits give 0xD83D, its lower ten 0xDE00.
    CommonFun::toSurrogatePair(0x1F600, high, low);
    EXPECT_EQ(QString(QChar(high)) + QChar(low), "😀");
}

TEST_F(Emoji, EmojiInTextMessagesBecomeTheirTexts)
{
    // U+1F841 is what U+D875 and an "A" would add up to.
    context().setEmojiTextMap(
        {{0x1F600, "[grin]"}, {0x263A, "[smile]"}, {0x263B, "[black]"}, {'a', "[a]"}, {0x1F841, "[no pair]"}});
    const QString unpaired = QString(QChar(0xD875)) + 'A' + QChar(0xD83D);
    MessageData message;
    message.messageText = "a😀☻☺😁" + unpaired;
    message.messageType = 3;
    EXPECT_FALSE(CommonFun::replaceEmojiCodePoints(message));

    message.messageType = 36;
    EXPECT_TRUE(CommonFun::replaceEmojiCodePoints(message));
    EXPECT_EQ(message.messageText, "a[grin]☻[smile]😁" + unpaired);
    // Nothing replaceable is left, hence false.
    EXPECT_FALSE(CommonFun::replaceEmojiCodePoints(message));
}
