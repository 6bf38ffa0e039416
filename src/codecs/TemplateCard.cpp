// A message laid out as a form.
#include "json/Document.h"
#include "json/Fields.h"
#include "records/TemplateCardContent.h"

namespace {

/// The style of a picture that names none.
constexpr qint16 kDefaultStyle = 1;

json::Fields headFields(TemplateCardContent& card)
{
    return {{"title", &card.title}, {"bg_color", &card.bg_color}};
}

json::Fields linkFields(TemplateCardContent& card)
{
    return {{"uri", &card.uri}, {"pc", &card.pc}, {"mobile", &card.mobile}};
}

json::Fields textFields(TemplateCardText& text)
{
    return {{"text", &text.text}, {"bold", &text.bold}, {"color", &text.color}, {"size", &text.size, json::WriteOnly}};
}

json::Fields imageFields(TemplateCardImage& image)
{
    return {{"id", &image.id}, {"style", &image.style}};
}

/// The fields that lie in the row's own object; nothing for a row of an unknown type.
std::optional<json::Fields> rowFields(TemplateCardItem& row)
{
    if (row.tp == "text")
        return textFields(row.text);
    if (row.tp == "mixed")
        return json::Fields();
    if (row.tp == "time")
        return json::Fields{{"ts", &row.ts}, {"remarks", &row.remarks}};
    if (row.tp == "file")
        return json::Fields{
            {"id", &row.fileId}, {"name", &row.fileName}, {"size", &row.fileSize}, {"docId", &row.docId}};
    if (row.tp == "button")
        return json::Fields{{"text", &row.buttonText}};
    if (row.tp == "image")
        return json::Fields{{"id", &row.image.id}};
    return std::nullopt;
}

void readImage(TemplateCardImage& image, const Json::Value& row, const char* key)
{
    if (!row.isMember(key))
        return;
    json::read(row[key], imageFields(image));
    if (!row[key].isMember("style"))
        image.style = kDefaultStyle;
}

TemplateCardItem readRow(const Json::Value& object)
{
    TemplateCardItem row;
    row.tp = json::asText(object["tp"]);
    if (const auto fields = rowFields(row))
        json::read(object, *fields);

    if (row.tp == "mixed") {
        readImage(row.l_img, object, "l_img");
        readImage(row.r_img, object, "r_img");
        json::read(object["c_text"], textFields(row.c_text));
    } else if (row.tp == "button") {
        row.buttonUri = json::asText(object["multi_uri"]["uri"]);
    }
    return row;
}

Json::Value typedObject(const QString& type, const json::Fields& fields)
{
    Json::Value object = json::object(fields);
    object["tp"] = json::string(type);
    return object;
}

Json::Value rowObject(TemplateCardItem row)
{
    const auto fields = rowFields(row);
    if (!fields)
        return Json::nullValue;

    Json::Value object = typedObject(row.tp, *fields);
    if (row.tp == "mixed") {
        object["l_img"] = typedObject("img", imageFields(row.l_img));
        object["r_img"] = typedObject("img", imageFields(row.r_img));
        object["c_text"] = typedObject("text", textFields(row.c_text));
    } else if (row.tp == "button") {
        object["multi_uri"]["uri"] = json::string(row.buttonUri);
    }
    return object;
}

} // namespace

bool TemplateCardContent::fromJson(const QString& text)
{
    const auto root = json::parse(text);
    if (!root)
        return false;

    const Json::Value& head = (*root)["head"];
    json::read(head, headFields(*this));
    json::read(head["multi_uri"], linkFields(*this));
    for (const Json::Value& row : json::elements((*root)["body"]))
        body.append(readRow(row));
    return true;
}

QString TemplateCardContent::toJson() const
{
    Json::Value root;
    root["head"] = json::object(*this, headFields);
    root["head"]["multi_uri"] = json::object(*this, linkFields);
    root["body"] = json::arrayOf(body, rowObject);
    return json::compact(root);
}
