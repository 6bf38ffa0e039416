// The items of the favorites. Posts of the dynamic feed are in DynamicPost.cpp.
#include "codecs/DynamicPost.h"
#include "codecs/ServicePictures.h"
#include "json/Document.h"
#include "records/FavoriteData.h"

namespace {

// The pointers lead into the given content, so the result must not outlive it. The overloads let
// readAs and json::object find the right table by the type of the content.
json::Fields fieldsOf(FavoriteServiceContent& c)
{
    return {{"iServiceCode", &c.iServiceCode},
            {"serviceName", &c.serviceName},
            {"serviceIcon", &c.serviceIcon},
            {"title", &c.title},
            {"content", &c.content},
            {"img", &c.img},
            {"hlink", &c.hlink},
            {"plink", &c.plink},
            {"mlink", &c.mlink},
            {"se", &c.se}};
}

// The pictures are missing from this table; serviceMixObject and readServiceMixContent handle them
// separately.
json::Fields fieldsOf(FavoriteServiceMixContent& c)
{
    return {{"iServiceCode", &c.iServiceCode}, {"serviceName", &c.serviceName},
            {"serviceIcon", &c.serviceIcon},   {"title", &c.title},
            {"content", &c.content},           {"se", &c.se},
            {"type", &c.type, json::Digits},   {"at", &c.at}};
}

/// The content's own fields, and those of its author.
template <typename Content>
json::Fields withAuthor(Content& c, json::Fields fields)
{
    // Only "creater" goes both ways. The other three author fields are taken in when an item is
    // read and left out when it is written.
    fields.insert(fields.end(), {{"creater", &c.creater},
                                 {"employeeCode", &c.employeeCode, json::ReadOnly},
                                 {"nickName", &c.nickName, json::ReadOnly},
                                 {"photoName", &c.photoName, json::ReadOnly}});
    return fields;
}

json::Fields fieldsOf(FavoriteChatContent& c)
{
    // The body is write-only here because its reading needs json::embeddedDocument, which
    // readChatContent calls itself.
    return withAuthor(c, {{"subType", &c.subType, json::KeptIfOtherType}, {"body", &c.body, json::WriteOnly}});
}

json::Fields fieldsOf(FavoriteWebContent& c)
{
    return withAuthor(c, {{"t", &c.t}, {"img", &c.img}, {"hlk", &c.hlk}});
}

// Starts from a new object, so a key that is absent leaves the default of the content type and not
// a value from an earlier read.
template <typename Content>
Content readAs(const Json::Value& object)
{
    Content content;
    json::readLeniently(object, fieldsOf(content));
    return content;
}

Json::Value serviceMixObject(const FavoriteServiceMixContent& content)
{
    Json::Value object = json::object(content, fieldsOf);
    // Added after the table's fields, with the key table for pictures that comes from the
    // ServicePictures header.
    object["imgs"] = json::arrayOf(
        content.imgs, [](const ImageMsgContent& picture) { return json::object(picture, servicePictureFields); });
    return object;
}

Json::Value chatObject(const FavoriteChatContent& content)
{
    Json::Value object = json::object(content, fieldsOf);
    // The key is left out altogether when there is no request id, and readChatContent does not
    // read it back.
    if (!content.requestId.isEmpty())
        object["requestId"] = json::string(content.requestId);
    return object;
}

// A content is written only if the kind names it and it is actually there. If the kind is unknown,
// or its content was never set, the result is null.
Json::Value contentObject(const FavoriteData& item)
{
    const QString& kind = item.favoriteType;
    if (kind == FavoriteData::kServiceMessage && item.serviceContent())
        return json::object(*item.serviceContent(), fieldsOf);
    if (kind == FavoriteData::kServiceMixMessage && item.serviceMixContent())
        return serviceMixObject(*item.serviceMixContent());
    if (kind == FavoriteData::kChatMessage && item.chatContent())
        return chatObject(*item.chatContent());
    if (kind == FavoriteData::kDynamicMessage && item.dynamicPost())
        return dynamicPostObject(*item.dynamicPost());
    if (kind == FavoriteData::kWebMessage && item.webContent())
        return json::object(*item.webContent(), fieldsOf);
    return Json::nullValue;
}

// Callers pass the field's present value as the fallback, so a value that is absent or does not
// fit 64 bits leaves the field unchanged.
qint64 numberOr(const Json::Value& item, const char* key, qint64 fallback)
{
    const Json::Value& value = json::member(item, key);
    return json::fitsInt64(value) ? value.asInt64() : fallback;
}

} // namespace

void FavoriteData::fromJson(const Json::Value& item)
{
    favoriteCode = numberOr(item, "favoriteCode", favoriteCode);
    createTime = numberOr(item, "createTime", createTime);
    // Read before the content, because it alone decides which reader gets it.
    favoriteType = json::text(item, "favoriteType");

    // A reference into the item, not a copy; it is used for the typed reading and again for
    // contentJson.
    const Json::Value& content = json::member(item, "content");
    if (favoriteType == kServiceMessage)
        readServiceContent(content);
    else if (favoriteType == kServiceMixMessage)
        readServiceMixContent(content);
    else if (favoriteType == kChatMessage)
        readChatContent(content);
    else if (favoriteType == kDynamicMessage)
        readDynamicContent(content);
    else if (favoriteType == kWebMessage)
        readWebContent(content);
    // Kept for every kind, including those that no branch recognizes. For these it is the only
    // trace of the content, since no typed content is set.
    contentJson = json::indented(content);
}

// Writes just the kind and the content; favoriteCode and createTime are not part of this form. An
// item without a matching content gets "content": null.
QString FavoriteData::toJson(const FavoriteData& item)
{
    Json::Value root;
    root["favoriteType"] = json::string(item.favoriteType);
    root["content"] = contentObject(item);
    return json::indented(root);
}

void FavoriteData::readServiceContent(const Json::Value& content)
{
    setServiceContent(readAs<FavoriteServiceContent>(content));
}

// For content that arrives as text of its own. Text that does not parse changes nothing, and
// neither favoriteType nor contentJson is updated here, so they remain the caller's concern.
void FavoriteData::readServiceContentText(const QString& text)
{
    if (const auto content = json::parse(text))
        readServiceContent(*content);
}

void FavoriteData::readServiceMixContent(const Json::Value& content)
{
    auto mix = readAs<FavoriteServiceMixContent>(content);
    // Has to happen before the content is handed over, as readAs does not fill the pictures.
    mix.imgs = readServicePictures(content);
    setServiceMixContent(mix);
}

void FavoriteData::readChatContent(const Json::Value& content)
{
    auto chat = readAs<FavoriteChatContent>(content);
    // The table skips "body" when reading, so without this line the body would stay at its
    // default.
    chat.body = json::embeddedDocument(content, "body");
    setChatContent(chat);
}

void FavoriteData::readWebContent(const Json::Value& content)
{
    // Everything a web content has is in its table, so readAs alone completes it.
    setWebContent(readAs<FavoriteWebContent>(content));
}
