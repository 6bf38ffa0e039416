#include "db/sessions/DBDuuMsg.h"

#include "db/sessions/AckedMsgTables.h"

void DBDuuMsg::saveDuuMsg(const DuuMsgData& data)
{
    sql::insert(DuuDBManager::getThreadDatabase(), DuuTables::kMessages, DuuTables::newRow(data))
        .orLog("DBDuuMsg::saveDuuMsg(),ERROR:保存失败.id=" + data.sessionId);
}

void DBDuuMsg::updateDuuMsg(const DuuMsgData& data)
{
    DuuTables::update(data.sessionId, DuuTables::fields(DuuMsgData::keepingReplyTime(data)))
        .orLog("DBDuuMsg::updateDuuMsg(),ERROR:保存失败.id=" + data.sessionId);
}

void DBDuuMsg::batchSaveDuuMsg(const QList<DuuMsgData>& listData)
{
    sql::Transaction batch(DuuDBManager::getThreadDatabase());
    sql::Insert insert(batch, DuuTables::kMessages);
    for (const DuuMsgData& message : listData)
        insert(DuuTables::newRow(message)).expecting(sql::Expected::DuplicateKey); // a stored one is kept
    batch.commit();
}

void DBDuuMsg::batchUpdateDuuMsg(const QList<DuuMsgData>& listData)
{
    sql::Transaction batch(DuuDBManager::getThreadDatabase());
    sql::Update update(batch, DuuTables::kMessages);
    for (const DuuMsgData& message : listData)
        update({{"sessionId", message.sessionId}}, DuuTables::fields(DuuMsgData::keepingReplyTime(message)));
    batch.commit();
}

void DBDuuMsg::updateRequestIdAndButtonAcked(const QString& strSessionId, const QString& requestId, bool buttonAcked)
{
    DuuTables::update(strSessionId, {{"requestId", requestId}, {"buttonAcked", buttonAcked}});
}

void DBDuuMsg::updateDuuMsgMethod(const QString& strSessionId, const QString& methodlist)
{
    DuuTables::update(strSessionId, {{"methods", methodlist}});
}

void DBDuuMsg::updateDuuRplyDeleteSeqs(const QString& strSessionId, const QString& strDeleteSeqs)
{
    DuuTables::update(strSessionId, {{"deleteSeqs", strDeleteSeqs}});
}

void DBDuuMsg::parseButtons(DuuMsgData& data, const QString& buttons, const QString& requestId)
{
    data.requestId = requestId;
    data.buttons = buttons.split(',');
    data.buttonItems.clear();
    for (const QString& button : qAsConst(data.buttons)) {
        const QStringList parts = button.split(':');
        if (parts.size() == 3)
            data.buttonItems.append({parts[0], parts[1], parts[2].toInt()});
    }
}

void DBDuuMsg::parseMethods(DuuMsgData& data, const QString& methods)
{
    data.methods = methods.split(',');
    data.methodMap.clear();
    for (const QString& method : qAsConst(data.methods)) {
        const QStringList parts = method.split(':');
        if (parts.size() == 2)
            data.methodMap.insert(parts[0], parts[1].toInt());
    }
}
