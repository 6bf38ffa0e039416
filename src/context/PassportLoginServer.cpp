#include "context/PassportLoginServer.h"

#include "context/Log.h"

namespace {

void storeUnlessEmpty(QString& credential, const QString& text)
{
    if (!text.isEmpty())
        credential = text;
}

} // namespace

void CPassportLoginServer::setAuthID(const QString& authId)
{
    storeUnlessEmpty(m_authId, authId);
}

void CPassportLoginServer::setIdsR(const QString& idsR)
{
    storeUnlessEmpty(m_idsR, idsR);
}

void CPassportLoginServer::setTGC(const QString& tgc)
{
    storeUnlessEmpty(m_tgc, tgc);
}

void CPassportLoginServer::ManualRefreshAuthID()
{
    VELMORA_LOG(Debug) << "CPassportLoginServer::ManualRefreshAuthID a manual refresh of the auth id was asked for.";
    VELMORA_LOG(Debug) << "CPassportLoginServer::ManualRefreshAuthID return direct.";
}

void CPassportLoginServer::UserOverdue()
{
    VELMORA_LOG(Debug) << "CPassportLoginServer::UserOverdue return direct.";
}
