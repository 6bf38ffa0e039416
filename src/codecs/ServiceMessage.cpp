// The body of a service account's message in JSON, and what is derived from it.
#include "codecs/ServicePictures.h"
#include "codecs/TeamNotice.h"
#include "context/CommonFun.h"
#include "json/Document.h"
#include "records/ServiceMsgContent.h"

namespace {

using Message = ServiceMsgContent;

/// The status in which a request arrives.
constexpr int kRequestStatus = 3;

/// What a message and each of its items have in common.
template <typename Article>
json::Fields articleFields(Article& article)
{
    // The table works for a message and for an item because both use the same member names. The
    // same six fields are listed in copyArticle, so a change to one list usually belongs in the
    // other.
    return {{"t", &article.t},     {"c", &article.c},     {"img", &article.img},
            {"hlk", &article.hlk}, {"plk", &article.plk}, {"mlk", &article.mlk}};
}

// The source may be a whole message or one of its items; only the fields that both have are
// copied.
template <typename Article>
void copyArticle(Message& target, const Article& article)
{
    target.t = article.t;
    target.c = article.c;
    target.img = article.img;
    target.hlk = article.hlk;
    target.plk = article.plk;
    target.mlk = article.mlk;
}

void readText(Message& message, const Json::Value& body)
{
    json::readLeniently(body, {{"t", &message.t}, {"c", &message.c}});
}

void readArticles(Message& message, const Json::Value& body)
{
    json::readLeniently(body, articleFields(message));
    // The size must be read before the loop, since it is handed on to the items there.
    json::readLeniently(body, {{"w", &message.w}, {"h", &message.h}, {"lb", &message.lb}});
    for (const Json::Value& element : json::elementsOrNone(body["items"])) {
        ServiceArticleItem item;
        json::readLeniently(element, articleFields(item));
        // An item takes its size from the message and not from its own JSON.
        item.w = message.w;
        item.h = message.h;
        message.items.append(item);
    }
}

void readFile(Message& message, const Json::Value& body)
{
    json::readLeniently(body, {{"fn", &message.fn}, {"obj", &message.obj}, {"du", &message.du}});
}

void readRequest(Message& message, const Json::Value& body)
{
    // The status is set here and not read from the body, so a request starts in the same state
    // whatever was sent.
    message.status = kRequestStatus;
    readText(message, body);
    json::readLeniently(
        body, {{"reqId", &message.reqId}, {"hlk", &message.hlk}, {"plk", &message.plk}, {"mlk", &message.mlk}});
}

void readPictures(Message& message, const Json::Value& body)
{
    readText(message, body);
    // Pictures are added to those already in the message.
    message.imgs += readServicePictures(body);
    // The directory is a local one from this client and does not come from the message.
    message.imgDir = CommonFun::getUserDataPath();
}

// A fixed, translated text takes the place of the content and the title is emptied. The three
// fields read first are kept all the same.
void readUnsupported(Message& message, const Json::Value& body)
{
    json::readLeniently(body, {{"vti", &message.vti}, {"vtn", &message.vtn}, {"nn", &message.nn}});
    message.t.clear();
    message.c = QObject::tr("unsupportedMessage");
    message.fd = false;
}

} // namespace

// Index 0 stands for the message itself and 1 to n for its items. With two items the valid indexes
// are 0, 1 and 2, and 2 picks items[1]. Any other index leaves an object in which only sc was
// copied.
ServiceMsgContent::ServiceMsgContent(const ServiceMsgContent& message, int articleIndex) : sc(message.sc)
{
    if (articleIndex < 0 || articleIndex > message.items.size())
        return;

    tp = message.tp;
    se = message.se;
    if (articleIndex == 0)
        copyArticle(*this, message);
    else
        copyArticle(*this, message.items[articleIndex - 1]);
}

void ServiceMsgContent::fromText(const QString& body)
{
    // Only the very first character is looked at. JSON behind a leading space goes to fromXml,
    // which takes it as plain text because it does not start with the service tag.
    if (body.startsWith('{'))
        fromJson(body);
    else
        fromXml(body);
}

void ServiceMsgContent::fromJson(const QString& body)
{
    const auto parsed = json::parse(body);
    // A body that is no JSON object is shown as a plain text message instead of being refused.
    if (!parsed || !parsed->isObject()) {
        tp = kText;
        c = body;
        return;
    }
    const Json::Value& root = *parsed;

    // The type may be sent as a number or as a string, and both become text, so 11 and "11" reach
    // the same branch below. Without a usable value the present tp stays.
    tp = json::integerOrStringAsText(root, "tp").value_or(tp);
    json::readLeniently(root, {{"at", &at, json::KeptIfOtherType}});
    // The order of the tests matters at the end: readTeamNotice is asked only after the kinds
    // handled here, and its false result is what marks a message as unsupported.
    if (tp == kText)
        readText(*this, root);
    else if (tp == kArticles)
        readArticles(*this, root);
    else if (tp == kFile)
        readFile(*this, root);
    else if (tp == kRequest)
        readRequest(*this, root);
    else if (tp == kPictures)
        readPictures(*this, root);
    else if (tp == "11")
        json::readLeniently(root, {{"s", &s}, {"ak", &ak}, {"rId", &rId}, {"r", &r}});
    else if (!readTeamNotice(*this, root))
        readUnsupported(*this, root);
}

QString ServiceMsgContent::toJson(const ServiceMsgContent& content)
{
    // Only the article fields and the type are written, so items, files and pictures are not part
    // of this form.
    Json::Value root = json::object(content, articleFields<Message>);
    // The type goes out as a number; text that is no number becomes 0.
    root["tp"] = content.tp.toInt();
    return json::compact(root) + '\n';
}

QString ServiceMsgContent::businessToJson() const
{
    Json::Value root;
    root["srvType"] = srvType;
    root["sc"] = json::string(sc);
    // A service type of 0 has no business data, so the two keys are left out. businessFromJson
    // makes the same test and leaves both fields alone in that case.
    if (srvType != 0) {
        root["businessCode"] = json::string(businessCode);
        root["status"] = status;
    }
    return json::indented(root);
}

void ServiceMsgContent::businessFromJson(const QString& text)
{
    // Empty text resets only srvType, while text that cannot be parsed changes nothing.
    if (text.isEmpty()) {
        srvType = 0;
    } else if (const auto root = json::parse(text)) {
        // srvType is read first because it decides whether the other two keys are looked at.
        json::readLeniently(*root, {{"srvType", &srvType}, {"sc", &sc, json::KeptIfNull}});
        if (srvType != 0)
            json::readLeniently(*root, {{"businessCode", &businessCode}, {"status", &status}});
    }
}

QString ServiceMsgContent::statusText(const QString& state)
{
    // The state arrives as text. Anything that is no number becomes 0 and, like an unknown number,
    // gives an empty text.
    switch (state.toInt()) {
    case 1:
        return QObject::tr("agreed");
    case 2:
        return QObject::tr("disagreed");
    case 3:
        return QObject::tr("rejected");
    case 4:
        return QObject::tr("approved");
    default:
        return {};
    }
}
