#include "context/Forwarding.h"
#include "platform/Network.h"
#include "platform/ProcessWindows.h"

#include <QWindow>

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
    if (context->getMacAddress().isEmpty())
        context->setMacAddress(getMachineMacAddress());
    return context->getMacAddress();
}

QWindow* CommonFun::findProcessMainWindow(qint64 processId)
{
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
