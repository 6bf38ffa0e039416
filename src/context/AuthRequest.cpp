#include "context/Forwarding.h"
#include "context/PassportLoginServer.h"

#include <QNetworkCookie>
#include <QNetworkRequest>

QNetworkRequest GlobalData::createAuthRequest(const QNetworkRequest& request) const
{
    QNetworkRequest authenticated(request.url());
    for (const QByteArray& name : request.rawHeaderList()) {
        if (name != "Authorization")
            authenticated.setRawHeader(name, request.rawHeader(name));
    }

    const QString authId = callIfPresent(m_passportLoginServer, &CPassportLoginServer::getAuthID);
    const QNetworkCookie cookie("imAuthId", authId.toLatin1());
    authenticated.setHeader(QNetworkRequest::CookieHeader, QVariant::fromValue(cookie));
    authenticated.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    return authenticated;
}
