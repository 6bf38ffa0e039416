#pragma once

#include <QStringList>

namespace platform {

/// The hardware addresses of the machine's interfaces in Qt's order, like "02:42:AC:11:00:02". The loopback interface
/// counts as having none.
QStringList hardwareAddresses();

/// The first IPv4 address of an interface that is up, running, able to broadcast and multicast, and no loopback; empty
/// when there is none.
QString firstIpv4Address();

} // namespace platform
