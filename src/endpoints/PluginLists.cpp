#include "BuildSettings.h"
#include "endpoints/AllUrlSettings.h"
#include "endpoints/ServiceUrl.h"
#include "records/TextList.h"

#include <QCoreApplication>

namespace {

QString builtInList(const char* prefix, const char* suffix)
{
    return joinList(splitList(BuildSettings::PLUGIN_MODULES, ','), ',',
                    [=](const QString& module) { return prefix + module + suffix; });
}

} // namespace

QString ServiceUrl::getWinPluginList()
{
    return builtInList("", ".dll");
}

AllUrlSettings::AllUrlSettings()
    : m_settings(QCoreApplication::applicationDirPath() + "/allurl.ini", QSettings::IniFormat)
{
}

AllUrlSettings* AllUrlSettings::instance()
{
    static auto* const holder = new AllUrlSettings;
    return holder;
}

QString AllUrlSettings::getMacPluginList()
{
    const QString installed = instance()->m_settings.value("/plugins/macdylib").toString();
    return installed.isEmpty() ? builtInList("lib", ".1.0.0.dylib") : installed;
}
