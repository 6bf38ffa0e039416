// Decoding received text messages, against the JSON library's parsing of the same texts alone.
#include "Ratio.h"
#include "json/Document.h"
#include "records/MsgEnvelope.h"
#include "records/TextMsgContent.h"

#include <json/reader.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kMessages = 100'000;

/// A message as the library takes it, and its two documents as the parser takes them.
struct Sample
{
    QString text;
    // The UTF-8 copies are made ahead, so the bare parse is not charged for converting the text.
    std::string envelopeUtf8;
    std::string bodyUtf8;
};

Sample sample(int number)
{
    TextMsgContent content;
    content.t = QString("明天上午十点在三楼开会，请带上第 %1 版的方案。See you there!").arg(number);
    content.ff = "微软雅黑";
    content.fs = "10";
    content.cl = "#333333";
    // The body becomes JSON text before it goes into the envelope as the string bd, so reading one
    // message takes two parses, one for each layer.
    const QString body = content.toJson();

    Json::Value envelope;
    envelope["tp"] = 1;
    envelope["sid"] = "session-" + std::to_string(number % 200);
    envelope["ctr"] = std::to_string(18'000'000 + number % 500);
    envelope["ctrRsc"] = "pc";
    envelope["ctrNn"] = "王小明";
    envelope["ct"] = Json::Int64{1'700'000'000'000} + number;
    envelope["seq"] = number;
    envelope["mid"] = "5f0c2d7e9b8a4c61a3e4-" + std::to_string(number);
    envelope["subtp"] = 2;
    envelope["bd"] = json::string(body);
    const QString text = json::compact(envelope);
    return {text, text.toStdString(), body.toStdString()};
}

const std::vector<Sample>& samples()
{
    // Built once, on the first call, and shared by both sides; overAllMessages asks for it ahead
    // of its loop, so the building is not timed.
    static const std::vector<Sample> all = [] {
        std::vector<Sample> made;
        for (int number = 0; number < kMessages; ++number)
            made.push_back(sample(number));
        return made;
    }();
    return all;
}

bool decode(const Sample& message)
{
    MsgEnvelope envelope;
    envelope.fromJson(json::parse(message.text).value());
    TextMsgContent content;
    // The body comes out of envelope.bd, so the envelope has to be read first. An empty text
    // counts as a failure, so a decode that yields nothing cannot pass for a fast one.
    return content.fromJson(envelope.bd) && !content.t.isEmpty();
}

bool parses(const std::string& utf8)
{
    Json::Value root;
    return Json::Reader().parse(utf8.data(), utf8.data() + utf8.size(), root);
}

bool parseOnly(const Sample& message)
{
    return parses(message.envelopeUtf8) && parses(message.bodyUtf8);
}

template <bool (*handle)(const Sample&)>
void overAllMessages(benchmark::State& state)
{
    const std::vector<Sample>& messages = samples();
    for (auto _ : state) {
        // One iteration covers the whole set. all_of stops at the first message that fails, and
        // the error then marks that shortened run as failed.
        if (!std::all_of(messages.begin(), messages.end(), handle))
            state.SkipWithError("A message was not read");
    }
}

const Ratio ratio("decode", 1.6, overAllMessages<decode>, overAllMessages<parseOnly>);

} // namespace
