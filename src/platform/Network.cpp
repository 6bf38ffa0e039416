/*
 * Goes through the interfaces that Qt lists and picks out hardware addresses or a single IPv4
 * address. Nothing is kept between calls.
 */
#include "platform/Network.h"

#include <QNetworkInterface>

namespace platform {

namespace {

bool isLoopback(const QNetworkInterface& adapter)
{
    return adapter.flags().testFlag(QNetworkInterface::IsLoopBack);
}

bool isOnALocalNetwork(const QNetworkInterface& adapter)
{
    constexpr auto needed = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanBroadcast |
                            QNetworkInterface::CanMulticast;
    // Comparing with the whole mask demands all four flags; a test for nonzero would accept any
    // one of them.
    return (adapter.flags() & needed) == needed && !isLoopback(adapter);
}

} // namespace

QStringList hardwareAddresses()
{
    QStringList addresses;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if (!isLoopback(adapter) && !adapter.hardwareAddress().isEmpty())
            addresses.append(adapter.hardwareAddress());
    }
    return addresses;
}

QString firstIpv4Address()
{
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if (!isOnALocalNetwork(adapter))
            continue;
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            // An interface with only IPv6 addresses is passed over, and the search goes on with
            // the next.
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return entry.ip().toString();
        }
    }
    return {};
}

} // namespace platform
