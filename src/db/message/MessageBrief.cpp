// Between DBMessageSave and DBMessageBrief, and a brief as XML.
#include "common/Stamps.h"
#include "db/message/DBMsgRecord.h"
#include "db/message/TypeMapping.h"

#include <QDomDocument>
#include <QMutex>

namespace {

/// Calls copy(the message's field, the brief's field) for each that is the same for every type.
template <typename Message, typename Brief, typename Copy>
void forEachFixedField(Message& message, Brief& brief, Copy copy)
{
    copy(message.id, brief.id);
    copy(message.jid, brief.jid);
    copy(message.unique_jid, brief.uniqueJid);
    copy(message.sender, brief.sender);
    copy(message.time, brief.time);
    copy(message.content, brief.content);
    copy(message.true_content, brief.trueContent);
    copy(message.message_flag, brief.messageFlag);
    copy(message.title_color, brief.titleColor);
    copy(message.message_type, brief.messageType);
    copy(message.messageid, brief.messageid);
    copy(message.receivetime, brief.receivetime);
    copy(message.readed, brief.readed);
    copy(message.senderJid, brief.senderJid);
    copy(message.ztime, brief.ztime);
    copy(message.msgStatus, brief.msgStatus);
    copy(message.burnFlag, brief.burnFlag);
    copy(message.sequenceId, brief.sequenceId);
}

/// Calls copy(the message's field for the brief's type, the brief's field) for the other five.
template <typename Brief, typename Copy>
void forEachTypedField(const TypeMapping& mapping, Brief& brief, Copy copy)
{
    const ExtensionFields extensions = mapping.extensions[brief.messageType];
    copy(extensions.extension1, brief.extension1);
    copy(extensions.extension2, brief.extension2);
    copy(extensions.extension3, brief.extension3);
    copy(mapping.videoRotate[brief.messageType], brief.videoRotate);
    copy(mapping.atlist[brief.messageType], brief.atlist);
}

bool isXmlCharacter(ushort unit)
{
    return unit >= 0x20 ? unit < 0xFFFE : unit == '\t' || unit == '\n' || unit == '\r';
}

/// The text without what XML 1.0 cannot carry: controls other than tab, line feed and carriage return, U+FFFE, U+FFFF
/// and halves of surrogate pairs that stand alone. One such character would leave the whole document unreadable.
QString xmlText(const QString& text)
{
    QString carried;
    carried.reserve(text.size());
    for (int at = 0; at < text.size(); ++at) {
        const QChar unit = text[at];
        if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            carried += unit;
            carried += text[++at];
        } else if (!unit.isSurrogate() && isXmlCharacter(unit.unicode())) {
            carried += unit;
        }
    }
    return carried;
}

QDomElement textElement(const char* name, const QString& text)
{
    // An element points to its document without keeping it alive, so this one is never destroyed.
    static auto* const document = new QDomDocument(QString());
    static QBasicMutex mutex;

    const QMutexLocker lock(&mutex);
    QDomElement element = document->createElement(name);
    element.appendChild(document->createTextNode(xmlText(text)));
    return element;
}

} // namespace

DBMessageBrief DBMsgRecord::readMessageBrief(const DBMessageSave& message)
{
    DBMessageBrief brief;
    forEachFixedField(message, brief, [](const auto& from, auto& to) { to = from; });
    forEachTypedField(TypeMapping::briefWriter(), brief,
                      [&](const TypedField& from, QString& to) { to = from.get(message); });
    brief.isSecurity = message.bIsSecurity;
    return brief;
}

DBMessageSave DBMsgRecord::messageSaveFromBrief(const DBMessageBrief& brief)
{
    DBMessageSave message;
    forEachFixedField(message, brief, [](auto& to, const auto& from) { to = from; });
    forEachTypedField(TypeMapping::briefReader(), brief,
                      [&](const TypedField& to, const QString& from) { to.set(message, from); });
    if (message.ztime.isEmpty())
        message.ztime = stampWithMsecs(message.time);
    return message;
}

QList<QDomElement> DBMsgRecord::messageToXml(const DBMessageBrief& brief)
{
    return {
        textElement("id", brief.id),
        textElement("jid", brief.jid),
        textElement("unique_jid", brief.uniqueJid),
        textElement("sender", brief.sender),
        textElement("time", brief.time),
        textElement("content", brief.content),
        textElement("true_content", brief.trueContent),
        textElement("message_flag", brief.messageFlag),
        textElement("title_color", brief.titleColor),
        textElement("message_type", QString::number(brief.messageType)),
        textElement("extension1", brief.extension1),
        textElement("extension2", brief.extension2),
        textElement("extension3", brief.extension3),
        textElement("videoRotate", brief.videoRotate),
        textElement("messageid", brief.messageid),
        textElement("receivetime", brief.receivetime),
        textElement("readed", QString::number(brief.readed)),
        textElement("senderJid", brief.senderJid),
        textElement("ztime", brief.ztime),
        textElement("msgStatus", brief.msgStatus),
        textElement("burnFlag", brief.burnFlag),
        textElement("atlist", brief.atlist),
        textElement("sequenceId", brief.sequenceId),
    };
}
