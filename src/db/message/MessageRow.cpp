#include "db/message/MessageRow.h"

#include "common/Stamps.h"
#include "context/CommonFun.h"
#include "db/message/MessageColumns.h"
#include "db/sql/Quoting.h"

namespace {

/// The positions in the lists of MessageColumns.h.
enum Column {
    Id,
    Jid,
    UniqueJid,
    Sender,
    Time,
    Content,
    TrueContent,
    MessageFlag,
    TitleColor,
    MessageType,
    ReceiveTime,
    Readed,
    SenderJid,
    Ztime,
    MsgStatus,
    BurnFlag,
    MessageId,
    VideoRotate,
    Extension1,
    Extension2,
    Extension3,
    AtList,
    SequenceId,
    PicSubDir,
    IsSecurity
};

void readTypedColumns(const sql::Row& row, DBMessageSave& message)
{
    const auto read = [&](Column column, const TypedField& field) {
        if (field)
            field.set(message, row.text(column));
    };
    const TypeMapping& mapping = TypeMapping::chatReader();
    const ExtensionFields extensions = mapping.extensions[message.message_type];
    read(Extension1, extensions.extension1);
    read(Extension2, extensions.extension2);
    read(Extension3, extensions.extension3);
    read(VideoRotate, mapping.videoRotate[message.message_type]);
    read(AtList, mapping.atlist[message.message_type]);
}

} // namespace

Table chatTableDefinition(const QString& table)
{
    return {sql::unquoted(table),
            kMessageColumns,
            /*upgrades*/ {},
            {{"_index1", "messageid"}, {"_index_time", "ztime"}, {"_index_sequenceId", "sequenceId"}}};
}

sql::Fields messageFields(const DBMessageSave& message, const TypeMapping& mapping)
{
    using sql::nullable;
    const ExtensionFields extensions = mapping.extensions[message.message_type];
    return {
        {"id", nullable(message.id)},
        {"jid", nullable(message.jid)},
        {"unique_jid", nullable(message.unique_jid)},
        {"sender", nullable(message.sender)},
        {"time", nullable(message.time)},
        {"content", nullable(message.content)},
        {"true_content", nullable(message.true_content)},
        {"message_flag", nullable(message.message_flag)},
        {"title_color", nullable(message.title_color)},
        {"message_type", message.message_type},
        {"receivetime", nullable(message.receivetime)},
        {"readed", message.readed},
        {"senderJid", nullable(message.senderJid)},
        {"ztime", nullable(message.ztime)},
        {"msgStatus", nullable(message.msgStatus)},
        {"burnFlag", nullable(message.burnFlag)},
        {"messageid", nullable(message.messageid)},
        {"videoRotate", nullable(mapping.videoRotate[message.message_type].get(message))},
        {"extension1", nullable(extensions.extension1.get(message))},
        {"extension2", nullable(extensions.extension2.get(message))},
        {"extension3", nullable(extensions.extension3.get(message))},
        {"atlist", nullable(mapping.atlist[message.message_type].get(message))},
        {"sequenceId", nullable(message.sequenceId)},
        {"picSubDir", nullable(message.picSubDir)},
        {"bIsSecurity", message.bIsSecurity},
    };
}

DBMessageSave readMessage(const sql::Row& row)
{
    DBMessageSave message;
    message.id = row.text(Id);
    message.jid = row.text(Jid);
    message.unique_jid = CommonFun::getJidUserPart(row.text(UniqueJid));
    message.sender = row.text(Sender);
    message.time = row.text(Time);
    message.content = row.text(Content);
    message.true_content = row.text(TrueContent);
    message.message_flag = row.text(MessageFlag);
    message.title_color = row.text(TitleColor);
    message.message_type = row.integer(MessageType);
    message.receivetime = row.text(ReceiveTime);
    message.readed = row.integer(Readed);
    message.senderJid = row.text(SenderJid);
    message.ztime = row.text(Ztime);
    message.msgStatus = row.text(MsgStatus);
    message.burnFlag = row.text(BurnFlag);
    message.messageid = row.text(MessageId);
    message.sequenceId = row.text(SequenceId);
    message.picSubDir = row.text(PicSubDir);
    message.bIsSecurity = row.isOne(IsSecurity);
    readTypedColumns(row, message);

    if (message.ztime.isEmpty())
        message.ztime = stampWithMsecs(message.time);
    return message;
}
