// What a user types and pastes: a text, a picture, and a text with pictures.
#include "json/Document.h"
#include "json/Fields.h"
#include "records/TextMsgContent.h"

namespace {

json::Fields textFields(StyledText& text)
{
    return {{"t", &text.t},
            {"ff", &text.ff, json::OmittedIfEmpty},
            {"fs", &text.fs, json::OmittedIfEmpty},
            {"cl", &text.cl, json::OmittedIfEmpty},
            {"fw", &text.fw, json::OmittedIfEmpty},
            {"st", &text.st, json::OmittedIfEmpty},
            {"td", &text.td, json::OmittedIfEmpty}};
}

json::Fields imageFields(ImageMsgContent& image, json::Rule sizeRule = json::Plain)
{
    return {{"id", &image.id}, {"fid", &image.fid}, {"sz", &image.sz, sizeRule}, {"h", &image.h},
            {"w", &image.w},   {"tp", &image.tp},   {"pkid", &image.pkid}};
}

Json::Value imageObject(ImageMsgContent image)
{
    return json::object(imageFields(image));
}

} // namespace

bool TextMsgContent::fromJson(const QString& text)
{
    return json::parseAndRead(text, textFields(*this));
}

QString TextMsgContent::toJson() const
{
    return json::compact(json::object<StyledText>(*this, textFields));
}

bool ImageMsgContent::fromJson(const QString& text)
{
    return json::parseAndRead(text, imageFields(*this, json::KeptIfOtherType));
}

QString ImageMsgContent::toJson() const
{
    return json::compact(imageObject(*this));
}

bool RichTextMsgContent::fromJson(const QString& text)
{
    const auto root = json::parse(text);
    if (!root)
        return false;

    json::read(*root, textFields(*this));
    for (const Json::Value& element : json::elements((*root)["img"])) {
        ImageMsgContent image;
        json::read(element, imageFields(image));
        images.append(image);
    }
    return true;
}

QString RichTextMsgContent::toJson() const
{
    Json::Value root = json::object<StyledText>(*this, textFields);
    root["img"] = json::arrayOf(images, imageObject);
    return json::compact(root);
}
