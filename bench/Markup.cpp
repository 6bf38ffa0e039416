// Marking a message up takes a time in proportion to its length: ten times the text against the short one.

#include "Ratio.h"
#include "common/EmoCommon.h"
#include "support/TestContext.h"

namespace {

constexpr int kShort = 200; ///< Sentences.
constexpr int kLong = 10 * kShort;
// Work in proportion to the length gives a ratio of 10; 12 leaves a fifth more for noise, while
// quadratic work would come near 100.
constexpr double kLimit = 12;
constexpr int kCodes = 500;

QString code(int number)
{
    return QString("/:face%1").arg(number % kCodes);
}

template <int sentences>
void showEmoticons(benchmark::State& state)
{
    QMap<QString, QString> images;
    for (int i = 0; i < kCodes; ++i)
        images.insert(code(i), QString("Resources/Emotion/tqim_%1.png").arg(i));
    TestContext host;
    host.context().setEmoticonMap(images);

    QString text;
    // 7 and 500 share no factor, so 500 sentences in a row name 500 different codes; sentence 100
    // gets 700 % 500, which is face200.
    for (int i = 0; i < sentences; ++i)
        text += "会议改到下午三点, see you there " + code(7 * i) + ' ';

    for (auto _ : state)
        benchmark::DoNotOptimize(EmoCommon::textToHtmlSized(text, false, 0));
}

template <int sentences>
void linkAddresses(benchmark::State& state)
{
    const QString text =
        QString("文档在  https://docs.example.com/page?id=42 <b>请查收</b>, and thanks. ").repeated(sentences);
    for (auto _ : state) {
        // linkifyUrls changes the string it is given, so each pass takes a fresh copy; a shared
        // one would already hold links from the second pass on.
        QString linked = text;
        CommonFun::linkifyUrls(linked, "class='link'");
        benchmark::DoNotOptimize(linked);
    }
}

const Ratio emoticons("emoticons", kLimit, showEmoticons<kLong>, showEmoticons<kShort>);
const Ratio links("links", kLimit, linkAddresses<kLong>, linkAddresses<kShort>);

} // namespace
