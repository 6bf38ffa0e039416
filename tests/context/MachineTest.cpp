/*
 * Checks what the client finds out about its machine and process: the hardware address, the local
 * IP address and the main window. The context keeps the hardware address, while the other two are
 * asked for afresh.
 */
#include "support/ContextFixture.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QWindow>

using Machine = ContextFixture;

TEST_F(Machine, ContextKeepsOnlyAHardwareAddressOfThisMachine)
{
    const QString own = CommonFun::getMachineMacAddress();
    EXPECT_NE(own, "00:00:00:00:00:00");
    EXPECT_EQ(context().getMacAddress(), "");
    // The context's address is empty until this call, which finds it and leaves it there.
    EXPECT_EQ(CommonFun::getMacAddress(), own);

    // Even the machine's own address is not taken over in lower case.
    for (const QString& refused : QStringList{"", "00:00:00:00:00:00", "FE:DC:BA:98:76:54", own.toLower()}) {
        context().setMacAddress(refused);
        EXPECT_EQ(context().getMacAddress(), own) << refused;
    }

    CommonFun::setGlobalData(nullptr);
    EXPECT_EQ(CommonFun::getMacAddress(), "");
}

TEST_F(Machine, LocalAddressIsAnIpv4AddressOfItsOwnButNoLoopback)
{
    const QHostAddress address(CommonFun::getLocalIpAddress());
    // An empty answer makes a null address, which is no failure on a machine without a network.
    if (address.isNull())
        GTEST_SKIP() << "This machine is on no local network";

    EXPECT_EQ(address.protocol(), QAbstractSocket::IPv4Protocol);
    EXPECT_FALSE(address.isLoopback());
    EXPECT_TRUE(QNetworkInterface::allAddresses().contains(address));
}

TEST_F(Machine, MainWindowIsVisibleAndUnowned)
{
    const qint64 self = QCoreApplication::applicationPid();
    QWindow main;
    QWindow hidden;
    QWindow dialog;
    dialog.setTransientParent(&main);
    dialog.show();
    // The only visible window has a transient parent, so it does not count as the main one.
    EXPECT_EQ(CommonFun::findProcessMainWindow(self), nullptr);

    main.show();
    EXPECT_EQ(CommonFun::findProcessMainWindow(self), &main);
    EXPECT_EQ(CommonFun::findProcessMainWindow(self + 1), nullptr);
}
