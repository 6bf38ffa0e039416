#include "endpoints/AllUrlSettings.h"
#include "endpoints/ServiceUrl.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QTextStream(stdout) << AllUrlSettings::getMacPluginList() << '\n' << ServiceUrl::getWinPluginList();
}
