// A post of the dynamic feed among the favorites, and the five kinds of body that it may carry.
#include "codecs/DynamicPost.h"

#include "json/Document.h"
#include "json/Fields.h"
#include "json/Lenient.h"
#include "records/FavoriteData.h"
#include "records/ServiceMsgContent.h"

namespace {

// The values are the numbers used under "type", so the order of the names is part of the format:
// Topic is 1 and Link is 5. PlainPost, 0, has no body.
enum PostType { PlainPost, Topic, Service, Video, Card, Link };

// The order counts: readAddress joins the parts in it, and addressText hands out the split parts
// in it.
constexpr std::array kAddressKeys{"province", "city", "district"};

// Like its overloads below, it pairs keys with pointers into the body, so the body must outlive
// the result. The same table serves reading and writing, which keeps the two in step.
json::Fields fieldsOf(DynamicTopicBody& b)
{
    return {{"topicId", &b.topicId},
            {"name", &b.name},
            {"desc", &b.desc},
            {"photoId", &b.photoId},
            {"partakeNum", &b.partakeNum}};
}

json::Fields fieldsOf(DynamicServiceBody& b)
{
    return {{"iServiceCode", &b.iServiceCode},
            {"title", &b.title},
            {"content", &b.content},
            {"img", &b.img},
            {"hlink", &b.hlink},
            {"plink", &b.plink},
            {"mlink", &b.mlink}};
}

json::Fields fieldsOf(DynamicVideoBody& b)
{
    return {{"id", &b.id}, {"n", &b.n},     {"sz", &b.sz}, {"du", &b.du},
            {"ro", &b.ro}, {"pid", &b.pid}, {"pn", &b.pn}, {"psz", &b.psz}};
}

json::Fields fieldsOf(DynamicCardBody& b)
{
    return {{"uid", &b.uid}, {"n", &b.n}, {"t", &b.t}, {"vid", &b.vid}, {"sm", &b.sm, json::KeptIfOtherType}};
}

json::Fields fieldsOf(DynamicLinkBody& b)
{
    return {{"t", &b.t}, {"img", &b.img}, {"hlk", &b.hlk}};
}

// Takes the base type, so that the writer of a post and the reader of a feed share these keys.
json::Fields postFields(DynamicBaseData& post)
{
    return {{"creater", &post.creater}, {"content", &post.content}, {"lat", &post.lat}, {"lng", &post.lng}};
}

template <typename Body>
void readBody(Body& body, const QString& text)
{
    // Text that does not parse leaves the body as it was.
    if (const auto root = json::parse(text))
        json::readLeniently(*root, fieldsOf(body));
}

// The body is taken by value because fieldsOf needs a non-const object to point into, while the
// toJson methods are const.
template <typename Body>
QString bodyText(Body body)
{
    return json::indented(json::object(fieldsOf(body)));
}

/// Calls the function with the post's body of that type, if there is such a type of body.
template <typename Post, typename Function>
void withBody(Post& post, int type, Function function)
{
    // PlainPost and numbers outside the enumeration match no case, so the function is not called
    // at all.
    switch (type) {
    case Topic:
        return function(post.topic);
    case Service:
        return function(post.service);
    case Video:
        return function(post.video);
    case Card:
        return function(post.card);
    case Link:
        return function(post.link);
    }
}

// The parts are joined with nothing between them: "A", "B" and "C" give "ABC". Text that does not
// parse gives an empty address.
QString readAddress(const QString& text)
{
    QString address;
    if (const auto parts = json::parse(text)) {
        for (const char* key : kAddressKeys)
            address += json::text(*parts, key);
    }
    return address;
}

QString addressText(const QString& address)
{
    // Without an address the result is empty text, not an object with three empty members.
    if (address.isEmpty())
        return {};

    const QStringList parts = address.split(';');
    Json::Value object;
    int index = 0;
    // value() gives an empty string past the end of the list, so "A;B" yields province "A", city
    // "B" and an empty district. A fourth part would be dropped.
    for (const char* key : kAddressKeys)
        object[key] = json::string(parts.value(index++));
    return json::indented(object);
}

} // namespace

Json::Value dynamicPostObject(const DynamicPostData& post)
{
    Json::Value object = json::object<DynamicBaseData>(post, postFields);
    object["address"] = json::string(addressText(post.address));
    // photoIds sets the count, and photoSizes is matched by index; a size that is absent or not a
    // number is written as 0. Without photos the loop never runs and "pictures" does not appear.
    for (int index = 0; index < post.photoIds.size(); ++index) {
        Json::Value& picture = object["pictures"][index];
        picture["photoid"] = json::string(post.photoIds[index]);
        picture["size"] = post.photoSizes.value(index).toInt();
    }
    // A type outside the range writes no "type", and withBody then adds no "body" either.
    // PlainPost writes type 0 without a body.
    if (post.type >= PlainPost && post.type <= Link)
        object["type"] = post.type;
    // The body goes in as a string holding JSON, not as a nested object.
    withBody(post, post.type, [&](const auto& body) { object["body"] = json::string(body.toJson()); });
    return object;
}

void FavoriteData::readDynamicContent(const Json::Value& content)
{
    DynamicFeedData feed;
    json::readLeniently(content, postFields(feed));
    json::readLeniently(
        content, {{"nickName", &feed.nickName}, {"employeeCode", &feed.employeeCode}, {"photoName", &feed.photoName}});
    feed.create = QString::number(json::integer64(content, "create"));
    feed.address = readAddress(json::text(content, "address"));
    for (const Json::Value& picture : json::elementsOrNone(json::member(content, "pictures")))
        feed.photoIds.append(json::text(picture, "photoid"));

    feed.type = json::integerOrStringAsText(content, "type").value_or(QString());
    // The text "3" selects the video body. A single character that is no digit converts to 0,
    // which is PlainPost, so nothing is read.
    if (feed.type.size() == 1) // Neither "01" nor "+1" names a body.
        withBody(feed, feed.type.toInt(), [&](auto& body) { body.fromJson(json::embeddedDocument(content, "body")); });
    // The feed is handed over last, once its fields, address, pictures and body have been filled
    // in.
    setDynamicFeed(feed);
}

void DynamicTopicBody::fromJson(const QString& text)
{
    readBody(*this, text);
}

QString DynamicTopicBody::toJson() const
{
    // Works on a copy, so that the "0" for an empty count shows up in the text but not in this
    // body.
    DynamicTopicBody written = *this;
    if (written.partakeNum.isEmpty())
        written.partakeNum = "0";
    return bodyText(written);
}

DynamicServiceBody DynamicServiceBody::fromServiceMsgContent(const ServiceMsgContent& message)
{
    // The values go by position and nothing here names the members they land in, so this order has
    // to change together with the order on the receiving side.
    return {message.sc, message.t, message.c, message.img, message.hlk, message.plk, message.mlk};
}

void DynamicServiceBody::fromJson(const QString& text)
{
    readBody(*this, text);
}

QString DynamicServiceBody::toJson() const
{
    return bodyText(*this);
}

void DynamicVideoBody::fromJson(const QString& text)
{
    readBody(*this, text);
}

QString DynamicVideoBody::toJson() const
{
    return bodyText(*this);
}

void DynamicCardBody::fromJson(const QString& text)
{
    readBody(*this, text);
}

QString DynamicCardBody::toJson() const
{
    return bodyText(*this);
}

void DynamicLinkBody::fromJson(const QString& text)
{
    readBody(*this, text);
}

// Only the keys listed in fieldsOf are written, so other keys in a text read earlier do not
// survive a round trip.
QString DynamicLinkBody::toJson() const
{
    return bodyText(*this);
}
