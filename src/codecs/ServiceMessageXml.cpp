// The body of a service account's message in XML.
#include "context/CommonFun.h"
#include "records/ServiceMsgContent.h"

#include <QDomDocument>
#include <QXmlSimpleReader>

namespace {

/// QDomDocument recurses over its tree, so a much deeper one overflows the stack.
constexpr int kMaxDepth = 200;

// The depth is measured by the deprecated reader because QDomDocument is built on it: any other one could be led to see
// a different nesting in the same text.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

class DepthGuard : public QXmlDefaultHandler
{
public:
    // Returning false makes the reader stop, and its parse then fails. The count is raised before
    // the comparison, so an element at depth 200 still passes and one at 201 does not.
    bool startElement(const QString&, const QString&, const QString&, const QXmlAttributes&) override
    {
        return ++m_depth <= kMaxDepth;
    }
    bool endElement(const QString&, const QString&, const QString&) override
    {
        // Going back up on each end tag makes this a measure of nesting and not of size: a
        // thousand siblings below one root reach a depth of only 2.
        --m_depth;
        return true;
    }

private:
    int m_depth = 0;
};

// The result is also false for malformed text, since the reader fails on that too.
bool isShallowXml(const QString& text)
{
    DepthGuard guard;
    QXmlSimpleReader reader;
    // Namespace processing is off here, as it is in the later setContent call, so both passes
    // treat prefixed names alike.
    reader.setFeature("http://xml.org/sax/features/namespaces", false);
    reader.setContentHandler(&guard);
    QXmlInputSource source;
    source.setData(text);
    return reader.parse(source);
}

QT_WARNING_POP

QString childText(const QDomElement& parent, const char* name)
{
    // A missing child gives a null element, whose text is empty, so callers cannot tell an absent
    // tag from an empty one.
    return parent.firstChildElement(name).text();
}

template <typename Article>
void readPictureAndLinks(Article& article, const QDomElement& element)
{
    // These are plain assignments, so a tag that is absent empties the field.
    article.img = childText(element, "img");
    article.hlk = childText(element, "hlink");
    article.plk = childText(element, "plink");
    article.mlk = childText(element, "mlink");
}

void readArticles(ServiceMsgContent& message, const QDomElement& service)
{
    readPictureAndLinks(message, service);
    message.lb = childText(service, "label");

    // A null element has only null children, so a service without "sub" or "item" skips the loop.
    // Only the first "sub" is searched.
    QDomElement element = service.firstChildElement("sub").firstChildElement("item");
    for (; !element.isNull(); element = element.nextSiblingElement("item")) {
        ServiceArticleItem item;
        item.t = childText(element, "title");
        item.c = childText(element, "content");
        readPictureAndLinks(item, element);
        message.items.append(item);
    }
}

void readService(ServiceMsgContent& message, const QDomElement& service)
{
    // The type must be read first, because it decides which further tags are read below. Other
    // types get no more than type, content and title.
    message.tp = childText(service, "type");
    message.c = childText(service, "content");
    // A title that the message already has takes precedence over the one in the body.
    if (message.t.isEmpty())
        message.t = childText(service, "title");

    if (message.tp == ServiceMsgContent::kArticles) {
        readArticles(message, service);
    } else if (message.tp == ServiceMsgContent::kFile) {
        message.fn = childText(service, "fileName");
        message.obj = childText(service, "objectId");
        // A missing or non-numeric duration becomes 0.
        message.du = childText(service, "duration").toInt();
    }
}

} // namespace

void ServiceMsgContent::fromXml(const QString& body)
{
    QDomDocument document;
    // The order of the tests matters: the depth has to be checked before setContent builds the
    // tree. The start must match exactly, so a body with an XML declaration or an attribute on its
    // root tag is taken as plain text, as is one that fails either parse.
    if (body.startsWith("<service>") && isShallowXml(body) && document.setContent(body, false)) {
        readService(*this, document.documentElement());
    } else {
        tp = kText;
        c = body;
    }

    // This applies to both branches. The parser has already turned &lt; back into "<", so content
    // taken from XML needs the escaping just as plain text does.
    c = CommonFun::escapeLessThan(c);
    CommonFun::spacesToNbsp(c);
    CommonFun::linkifyUrls(c, {});
}
