#include "db/sessions/AckedMsgTables.h"

#include "context/CommonFun.h"
#include "db/sessions/DBDuuMsg.h"
#include "records/TextList.h"

namespace {

/// Reads the columns that both kinds have, and answers the position of the next.
int readShared(AckedMsgData& message, const sql::Row& row)
{
    int column = 0;
    for (QString* text : {&message.sessionId, &message.createrJid, &message.createrNickName, &message.msgContent,
                          &message.time, &message.updateTime, &message.newReplyTime, &message.pcLink})
        *text = row.text(column++);
    for (bool* flag : {&message.isRecv, &message.isMyAckFlag, &message.isAtMyFlag, &message.category, &message.replied})
        *flag = row.isOne(column++);

    message.type = row.integer(column++);
    message.readSeq = row.integer64(column++);
    message.maxSeq = row.integer64(column++);
    message.setFileListFromString(row.text(column++));
    message.setPicListFromString(row.text(column++));
    message.setAudioFromString(row.text(column++));
    message.setIdFlagListFromString(row.text(column++));
    message.setStringListFromString(row.text(column++));
    message.operatorIds = splitList(row.text(column++), ',');
    return column;
}

} // namespace

QVariantList myIdFor(const char* condition)
{
    return sql::repeated(CommonFun::getMyJid(), QString(condition).count('?'));
}

QVariantList pageBounds(int page, int pageSize)
{
    return sql::arguments(pageSize, (qint64{page} - 1) * pageSize);
}

CreaterCountData readCreaterCount(const sql::Row& row)
{
    return {row.integer(1), row.text(0)};
}

QString DingTables::columns()
{
    return "sessionId, createrJid, createrNickName, msgContent, time, updateTime, newReplyTime, pcLink,"
           " isRecv, isMyAckFlag, isAtMyFlag, category, replied,"
           " type, readSeq, maxSeq, fileList, picList, audioName, ackUserIdList, unAckUserIdList, operatorIds";
}

DingMsgData DingTables::read(const sql::Row& row)
{
    DingMsgData message;
    readShared(message, row);
    return message;
}

sql::Fields DingTables::fields(const AckedMsgData& message)
{
    return {{"createrJid", message.createrJid},
            {"createrNickName", message.createrNickName},
            {"msgContent", message.msgContent},
            {"time", message.time},
            {"updateTime", message.updateTime},
            {"newReplyTime", message.newReplyTimeValue},
            {"pcLink", message.pcLink},
            {"isRecv", message.isRecv},
            {"isMyAckFlag", message.isMyAckFlag},
            {"isAtMyFlag", message.isAtMyFlag},
            {"category", message.category},
            {"replied", message.replied},
            {"type", message.type},
            {"readSeq", message.readSeq},
            {"maxSeq", message.maxSeq},
            {"fileList", message.fileListToString()},
            {"picList", message.picListToString()},
            {"audioName", message.audioToString()},
            {"ackUserIdList", message.idFlagListToString()},
            {"unAckUserIdList", message.stringListToString()},
            {"operatorIds", message.operatorIds.join(',')}};
}

sql::Fields DingTables::newRow(const DingMsgData& message)
{
    return fields(message) + sql::Fields{{"sessionId", message.sessionId}};
}

QString DuuTables::columns()
{
    return DingTables::columns() + ", methods, buttons, requestId, memberlist, buttonAcked, level, deleteSeqs";
}

DuuMsgData DuuTables::read(const sql::Row& row)
{
    DuuMsgData message;
    int column = readShared(message, row);
    DBDuuMsg::parseMethods(message, row.text(column++));
    const QString buttons = row.text(column++);
    DBDuuMsg::parseButtons(message, buttons, row.text(column++));
    message.memberlist = row.text(column++).split(',');
    message.buttonAcked = row.isOne(column++);
    message.level = row.integer(column++);
    message.deleteSeqs = row.text(column);
    return message;
}

sql::Fields DuuTables::fields(const DuuMsgData& message)
{
    return DingTables::fields(message) + sql::Fields{{"methods", message.methods.join(',')},
                                                     {"buttons", message.buttons.join(',')},
                                                     {"requestId", message.requestId},
                                                     {"memberlist", message.memberlist.join(',')},
                                                     {"level", message.level},
                                                     {"deleteSeqs", message.deleteSeqs}};
}

sql::Fields DuuTables::newRow(const DuuMsgData& message)
{
    return fields(message) + sql::Fields{{"sessionId", message.sessionId}, {"buttonAcked", message.buttonAcked}};
}
