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

namespace {

/// Hands each of the 25 columns in their order to visit(column, value): a text, null where it is to be NULL, or an int.
template <typename Visit>
void visitColumns(const DBMessageSave& message, const TypeMapping& mapping, Visit visit)
{
    const ExtensionFields extensions = mapping.extensions[message.message_type];
    visit("id", message.id);
    visit("jid", message.jid);
    visit("unique_jid", message.unique_jid);
    visit("sender", message.sender);
    visit("time", message.time);
    visit("content", message.content);
    visit("true_content", message.true_content);
    visit("message_flag", message.message_flag);
    visit("title_color", message.title_color);
    visit("message_type", message.message_type);
    visit("receivetime", message.receivetime);
    visit("readed", message.readed);
    visit("senderJid", message.senderJid);
    visit("ztime", message.ztime);
    visit("msgStatus", message.msgStatus);
    visit("burnFlag", message.burnFlag);
    visit("messageid", message.messageid);
    visit("videoRotate", mapping.videoRotate[message.message_type].get(message));
    visit("extension1", extensions.extension1.get(message));
    visit("extension2", extensions.extension2.get(message));
    visit("extension3", extensions.extension3.get(message));
    visit("atlist", mapping.atlist[message.message_type].get(message));
    visit("sequenceId", message.sequenceId);
    visit("picSubDir", message.picSubDir);
    visit("bIsSecurity", int{message.bIsSecurity});
}

/// A text of the row, or a number.
struct Bind
{
    void operator()(const char*, const QString& text) const { statement.bindNullable(text); }
    void operator()(const char*, int number) const { statement.bind(number); }

    sql::DirectStatement& statement;
};

} // namespace

sql::Fields messageFields(const DBMessageSave& message, const TypeMapping& mapping)
{
    sql::Fields fields;
    fields.reserve(kMessageColumnCount);
    visitColumns(message, mapping, [&](const char* column, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QString>)
            fields.emplace_back(column, sql::nullable(value));
        else
            fields.emplace_back(column, value);
    });
    return fields;
}

QString messageInsert(const QString& table)
{
    QStringList columns;
    visitColumns({}, TypeMapping::chatWriter(), [&](const char* column, const auto&) { columns.append(column); });
    return "INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (?" +
           QString(", ?").repeated(kMessageColumnCount - 1) + ')';
}

void bindMessage(sql::DirectStatement& insert, const DBMessageSave& message, const TypeMapping& mapping)
{
    visitColumns(message, mapping, Bind{insert});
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
