// Saves one setting as a host does, at once on its own thread, and returns:
//
//     save_settings_once PATH LOG
//
// It logs into the file LOG in the home.
#include "context/ModifyConfigFileThread.h"
#include "support/TestContext.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    TestContext context(arguments.at(2));
    context.startSettingsWriter();
    CommonFun::changeConfigValuesNow(arguments.at(1), {{"/saved/now", 1}}, CModifyConfigFile::kIniFormat);
    context.logLines(); // Everything logged is in the file before the parent reads it.
}
