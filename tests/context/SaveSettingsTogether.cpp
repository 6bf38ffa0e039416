// Saves many settings into one file while other processes save theirs into it, as two clients of one installation or
// the hosts of one account do:
//
//     save_settings_together PATH NAME COUNT
//
// It prints "ready", waits for a line on its standard input, then saves the keys "/NAME/0" to "/NAME/COUNT-1", each
// in a write of its own: most queued, every fourth at once. It releases the writer, which saves what waits, and
// prints "done". It logs into NAME.log in the home.
#include "context/ModifyConfigFileThread.h"
#include "support/TestContext.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    constexpr int kIni = CModifyConfigFile::kIniFormat;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QString path = arguments.at(1);
    const QString name = arguments.at(2);
    const int count = arguments.at(3).toInt();

    TestContext context(name + ".log");
    context.startSettingsWriter();
    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);

    for (int number = 0; number < count; ++number) {
        const QString key = '/' + name + '/' + QString::number(number);
        if (number % 4 == 3)
            CommonFun::changeConfigValuesNow(path, {{key, number}}, kIni);
        else
            CommonFun::changeConfigValue(path, key, number, kIni);
    }
    CommonFun::releaseConfigWriter();
    std::printf("done\n");
    context.logLines(); // Everything logged is in the file before the parent reads it.
}
