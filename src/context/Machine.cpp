/*
 * Answers questions about the system, its network addresses and a process's windows, mostly by
 * passing them to the platform layer.
 */
#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "platform/Network.h"
#include "platform/ProcessWindows.h"
#include "platform/SystemVersion.h"

#include <QWindow>

bool CommonFun::isWindowsServer()
{
    return platform::SystemVersion::current().isWindowsServer;
}

bool CommonFun::isVistaOrLater()
{
    return platform::SystemVersion::current().isVistaOrLater();
}

QString CommonFun::getWindowsVersionName()
{
    return platform::SystemVersion::current().windowsName();
}

QString CommonFun::getLocalIpAddress()
{
    return platform::firstIpv4Address();
}

QString CommonFun::getMachineMacAddress()
{
    return platform::hardwareAddresses().value(0);
}

QString CommonFun::getMacAddress()
{
    GlobalData* context = getGlobalData();
    if (!context)
        return {};
    // The first address found is kept in the context; while it is empty, each call looks again.
    if (context->getMacAddress().isEmpty())
        context->setMacAddress(getMachineMacAddress());
    return context->getMacAddress();
}

QWindow* CommonFun::findProcessMainWindow(qint64 processId)
{
    // The first match in the listed order wins. Windows with a transient parent, such as dialogs,
    // are passed over, as are hidden ones.
    for (QWindow* window : platform::topLevelWindows(processId)) {
        if (isUnownedVisibleWindow(window))
            return window;
    }
    return nullptr;
}

bool CommonFun::isUnownedVisibleWindow(const QWindow* window)
{
    return window && !window->transientParent() && window->isVisible();
}
