// Several messages forwarded as one, and the preview of them.
#include "json/Document.h"
#include "json/Fields.h"
#include "json/Lenient.h"
#include "records/MergeForwardContent.h"
#include "records/TextMsgContent.h"

namespace {

// This limits the number of messages in the preview, not the lines of text within one.
constexpr int kPreviewLines = 4;

// These are the values of subtp that get their own treatment. A message of another kind yields no
// picture ids, and its body is previewed unchanged.
enum SubType { Text = 2, Image = 3, RichText = 4 };

// The preview has no key here, because previewOf derives it from the body and it stays out of the
// JSON.
json::Fields fieldsOf(ForwardSubMsg& message)
{
    return {{"ctr", &message.ctr},
            {"ctrNn", &message.ctrNn},
            {"subtp", &message.subtp},
            {"ct", &message.ct},
            {"bd", &message.bd}};
}

/// Looks at nothing but the ids, so that a picture with a malformed size is still fetched.
QStringList pictureFids(const ForwardSubMsg& message)
{
    if (message.subtp != Image && message.subtp != RichText)
        return {};
    // The body is itself JSON held in a string, so it needs a parse of its own. One that cannot be
    // parsed counts as having no pictures.
    const auto body = json::parse(message.bd);
    if (!body)
        return {};

    QStringList fids;
    if (message.subtp == Image) {
        fids.append(json::asText((*body)["fid"]));
    } else {
        for (const Json::Value& image : json::elements((*body)["img"]))
            fids.append(json::asText(image["fid"]));
    }
    // Qt treats null and empty strings as equal in comparisons, so this drops both kinds of
    // missing id.
    fids.removeAll(QString());
    return fids;
}

QString markerOf(const ImageMsgContent& image)
{
    return image.tp == ImageMsgContent::kAnimatedSticker ? "[动画表情]" : "[图片]";
}

QString textPreview(const QString& body)
{
    const auto root = json::parse(body);
    // A body that cannot be parsed gives an empty preview, not the raw text.
    return root ? json::asText(json::member(*root, "t")) : QString();
}

QString imagePreview(const QString& body)
{
    // A body that cannot be read still gets a marker, chosen by whatever kind the image then
    // holds.
    ImageMsgContent image;
    image.fromJson(body);
    return markerOf(image);
}

QString richTextPreview(const QString& body)
{
    RichTextMsgContent content;
    content.fromJson(body);

    const QLatin1String placeholder(RichTextMsgContent::kImagePlaceholder);
    // A text with n placeholders splits into n + 1 pieces, and even an empty text gives one, so
    // first() is valid.
    const QStringList pieces = content.t.trimmed().split(placeholder);
    QString preview = pieces.first();
    // Each gap between two pieces takes the image of the same index. With "a", "b" and "c" around
    // two placeholders and a single image, the first gap gets that image's marker and the second
    // gets the placeholder back.
    for (int index = 0; index + 1 < pieces.size(); ++index) {
        preview += index < content.images.size() ? markerOf(content.images.at(index)) : placeholder;
        preview += pieces[index + 1];
    }
    return preview;
}

QString previewOf(const ForwardSubMsg& message)
{
    switch (message.subtp) {
    case Text:
        return textPreview(message.bd);
    case Image:
        return imagePreview(message.bd);
    case RichText:
        return richTextPreview(message.bd);
    default:
        return message.bd;
    }
}

} // namespace

void MergeForwardContent::fromJson(const QString& text)
{
    const auto root = json::parse(text);
    // Text that cannot be parsed leaves the object as it was, and the caller is not told.
    if (!root)
        return;

    json::read(*root, {{"tt", &tt, json::KeptIfOtherType}});
    QStringList fids;
    for (const Json::Value& element : json::elements((*root)["subMsgs"])) {
        ForwardSubMsg message;
        json::read(element, fieldsOf(message));
        // The ids of all messages go into one list in message order, with repeated ids kept.
        fids += pictureFids(message);
        subMsgs.append(message);
    }
    // A forward without pictures leaves the earlier imageFids in place.
    if (!fids.isEmpty())
        imageFids = fids;
}

QString MergeForwardContent::toJson() const
{
    Json::Value root;
    root["tt"] = json::string(tt);
    root["subMsgs"] =
        json::arrayOf(subMsgs, [](const ForwardSubMsg& message) { return json::object(message, fieldsOf); });
    return json::compact(root);
}

QList<ForwardSubMsg> MergeForwardContent::previewSubMsgs() const
{
    // The previews are set on copies, so subMsgs stays unchanged. With fewer messages than the
    // limit, mid returns them all.
    QList<ForwardSubMsg> lines = subMsgs.mid(0, kPreviewLines);
    for (ForwardSubMsg& line : lines)
        line.preview = previewOf(line);
    return lines;
}
