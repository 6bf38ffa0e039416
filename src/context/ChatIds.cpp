#include "context/CommonFun.h"

#include <utility>

namespace {

using IdPair = std::pair<QString, QString>;

/// The two ids of a session; both are empty unless it has exactly two.
IdPair twoParts(const QString& sessionId)
{
    if (sessionId.count('_') != 1)
        return {};
    const int separator = sessionId.indexOf('_');
    return {sessionId.left(separator), sessionId.mid(separator + 1)};
}

struct ServiceChat
{
    QString service; ///< Empty when the session is no chat with customer service.
    QString customer;
};

ServiceChat serviceChat(const QString& sessionId)
{
    const auto [first, second] = twoParts(sessionId);
    if (CommonFun::isCustomerServiceJid(first))
        return {first, second};
    if (CommonFun::isCustomerServiceJid(second))
        return {second, first};
    return {};
}

} // namespace

QString CommonFun::sqlQuote(const QString& text)
{
    return '\'' + QString(text).replace('\'', QLatin1String("''")) + '\'';
}

QString CommonFun::doubleQuote(const QString& text)
{
    return text.isEmpty() ? text : '"' + text + '"';
}

QString CommonFun::toFullJid(const QString& id)
{
    if (id.contains('@'))
        return id;
    return id + QLatin1String(isRoomId(id) ? "@c." : "@") + getMyDomain();
}

QString CommonFun::getJidUserPart(const QString& jid)
{
    return jid.left(jid.indexOf('@'));
}

bool CommonFun::isRoomId(const QString& id)
{
    return id.startsWith(QLatin1String("of")) || id.startsWith(QLatin1String("room"));
}

bool CommonFun::isVirtualRoomId(const QString& id)
{
    return id.startsWith(QLatin1String("vroom"), Qt::CaseInsensitive);
}

bool CommonFun::isRobotId(const QString& id)
{
    return id.startsWith(QLatin1String("IMROBOT"), Qt::CaseInsensitive);
}

bool CommonFun::isCustomerServiceJid(const QString& id)
{
    return id.startsWith(QLatin1String("KFCNL"));
}

bool CommonFun::isCustomerServiceSessionId(const QString& sessionId)
{
    return !isRoomId(sessionId) && !serviceChat(sessionId).service.isEmpty();
}

bool CommonFun::isCustomerServiceSessionWithOther(const QString& sessionId)
{
    return isCustomerServiceSessionId(sessionId) && serviceChat(sessionId).customer != getMyJid();
}

bool CommonFun::isGroupCompanyCode(const QString& code)
{
    return QStringList{"tq", "tqaa", "tqab", "tqac"}.contains(code.toLower());
}

QString CommonFun::makeSessionId(const QString& a, const QString& b)
{
    return a < b ? a + '_' + b : b + '_' + a;
}

QString CommonFun::makeSessionIdWithMe(const QString& peerId)
{
    return makeSessionId(getMyJid(), peerId);
}

QString CommonFun::makeSessionIdForJid(const QString& jid)
{
    const QString id = getJidUserPart(jid);
    return isRoomId(id) ? id : makeSessionIdWithMe(id);
}

QString CommonFun::getPeerIdFromSessionId(const QString& sessionId)
{
    if (isRoomId(sessionId))
        return sessionId;
    const auto [first, second] = twoParts(sessionId);
    return first == getMyJid() ? second : first;
}

QString CommonFun::getCustomerIdFromSessionId(const QString& sessionId)
{
    return serviceChat(sessionId).customer;
}

QString CommonFun::getServiceIdFromSessionId(const QString& sessionId)
{
    return serviceChat(sessionId).service;
}
