#include "records/AckedMsgData.h"

#include "records/TextList.h"

#include <QMap>

#include <optional>

namespace {

/// Reads "id,name,size" from its parts. Commas are not escaped, so every part in the middle belongs to the name.
std::optional<MsgFileItem> parseAttachment(QStringList parts)
{
    if (parts.size() < 3)
        return std::nullopt;

    MsgFileItem item;
    item.id = parts.takeFirst();
    item.size = parts.takeLast().toLongLong();
    item.name = joinList(parts, ',');
    return item;
}

QString formatAttachment(const MsgFileItem& item)
{
    return item.id + ',' + item.name + ',' + QString::number(item.size);
}

/// Whether the text is a size as the writer writes it.
bool isWrittenSize(const QStringRef& text)
{
    bool isNumber = false;
    const qint64 size = text.toLongLong(&isNumber);
    return isNumber && text == QString::number(size);
}

/// Neither separator is escaped, so a name may hold both. Entries are gathered, in their order, until they have the
/// shape that the writer gives an attachment: an id, a name and a size that ends the last of them. The entries left
/// over at the end, which the writer cannot have written, are read one by one.
void appendAttachments(QList<MsgFileItem>& items, const QString& text)
{
    const QStringList entries = splitList(text, ':');
    int first = 0; // The first entry of the attachment that is being gathered.
    int commas = 0;
    for (int at = 0; at < entries.size(); ++at) {
        const QString& entry = entries[at];
        commas += entry.count(',');
        const int lastComma = entry.lastIndexOf(',');
        if (commas < 2 || lastComma < 0 || !isWrittenSize(entry.midRef(lastComma + 1)))
            continue;
        items.append(*parseAttachment(entries.mid(first, at - first + 1).join(':').split(',')));
        first = at + 1;
        commas = 0;
    }
    for (const QString& entry : entries.mid(first)) {
        if (const std::optional<MsgFileItem> item = parseAttachment(entry.split(',')))
            items.append(*item);
    }
}

} // namespace

void AckedMsgData::setAudioFromString(const QString& text)
{
    QStringList parts = text.split(',');
    const int duration = parts.takeLast().toInt();
    if (const std::optional<MsgFileItem> clip = parseAttachment(parts)) {
        audio = *clip;
        audio.duration = duration;
    }
}

QString AckedMsgData::audioToString() const
{
    return type == kVoiceType ? formatAttachment(audio) + ',' + QString::number(audio.duration) : emptyText();
}

void AckedMsgData::setFileListFromString(const QString& text)
{
    appendAttachments(fileList, text);
}

QString AckedMsgData::fileListToString() const
{
    return joinList(fileList, ':', formatAttachment);
}

void AckedMsgData::setPicListFromString(const QString& text)
{
    appendAttachments(picList, text);
}

QString AckedMsgData::picListToString() const
{
    return joinList(picList, ':', formatAttachment);
}

void AckedMsgData::setIdFlagListFromString(const QString& text)
{
    QMap<QString, QString> idByFlag;
    for (const QString& entry : splitList(text, ';')) {
        const QStringList parts = entry.split(',');
        if (parts.size() != 2)
            continue;
        ackUserIdList.append({parts[0], parts[1]});
        idByFlag.insert(parts[1], parts[0]);
    }
    for (const QString& id : qAsConst(idByFlag))
        ackUserIds.prepend(id);
}

QString AckedMsgData::idFlagListToString() const
{
    return joinList(ackUserIdList, ';', [](const MsgIdFlagItem& item) {
        return item.id + ',' + (item.flag.isEmpty() ? QStringLiteral("0") : item.flag);
    });
}

void AckedMsgData::setStringListFromString(const QString& text)
{
    if (!text.isEmpty())
        unAckUserIdList = text.split(',');
}

QString AckedMsgData::stringListToString() const
{
    return joinList(unAckUserIdList, ',');
}
