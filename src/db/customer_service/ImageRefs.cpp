// The one part of the message markup that reads the stores.
#include "common/HtmlTags.h"
#include "context/CommonFun.h"
#include "db/customer_service/DBAgentMessage.h"
#include "db/message/DBMessage.h"
#include "records/ImageRefData.h"

#include <QDomElement>
#include <QHash>

namespace {

/// The sequence numbers of a chat's messages, each asked of its store once.
class Sequences
{
public:
    explicit Sequences(const QString& chatId) : m_chatId(chatId) {}

    QString of(const QString& messageId)
    {
        // An id that finds no message is remembered too, with whatever number its record holds, so
        // a repeated tag costs no second query. An empty id is never looked up and gives an empty
        // number.
        if (!messageId.isEmpty() && !m_known.contains(messageId))
            m_known.insert(messageId, find(messageId).sequenceId);
        return m_known.value(messageId);
    }

private:
    DBMessageSave find(const QString& messageId) const
    {
        if (CommonFun::isCustomerServiceJid(m_chatId))
            return DBAgentMessage::getMessageByMessageId(m_chatId, messageId);
        return DBMessage::getMessageByMessageId(m_chatId, messageId);
    }

    QString m_chatId;
    QHash<QString, QString> m_known;
};

/// The folder that the tag names, or else the month's folder in its source path.
QString subFolderOf(const QDomElement& image)
{
    const QLatin1String pictures("picRec");
    const QString source = image.attribute("src");
    if (!image.attribute("subdir").isEmpty() || !source.contains(pictures))
        return image.attribute("subdir");

    const QStringList parts = source.split('/');
    // The folder is the part before the file name: "x/picRec/2024-05/a.jpg" gives "2024-05", while
    // "x/picRec/a.jpg" gives picRec itself and so no folder. A source without a slash has no such
    // part, and value() answers the index -1 with an empty string.
    const QString parent = parts.value(parts.size() - 2);
    return parent == pictures ? QString() : parent;
}

} // namespace

QMap<QString, ImageRefData> CommonFun::collectImageRefs(const QString& html, const QString& chatId)
{
    QMap<QString, ImageRefData> references;
    Sequences sequences(chatId);
    html::forEachBodyImage(html, {"src", "name", "fileid"}, [&](const QDomElement& image) {
        QString name = image.attribute("name").remove("file:///");
        if (name.isEmpty() || name.contains("downagain.png"))
            return;
        // The name is the key of the result, so "abc" is entered as "abc.jpg".
        if (!name.contains('.'))
            name += ".jpg";

        const QString sequence = image.attribute("sequence");
        // Of two images with the same name, the later replaces the earlier. The stores are asked
        // only for a tag without its own sequence number.
        references.insert(name, {image.attribute("fileid"),
                                 sequence.isEmpty() ? sequences.of(image.attribute("msgid")) : sequence,
                                 image.attribute("trueheight"), image.attribute("truewidth"), subFolderOf(image)});
    });
    return references;
}
