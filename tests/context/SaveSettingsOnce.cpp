// Saves one setting as a host does, at once on its own thread, and returns:
//
//     save_settings_once PATH LOG [after-a-cut]
//
// With "after-a-cut" a save of "/cut/save" comes first, while the preloaded CutSaves shim is in force, as a disk that
// goes in the middle of the save cuts it; the shim is put out of force for the save that follows. It logs into the
// file LOG in the home.
#include "context/ModifyConfigFileThread.h"
#include "support/TestContext.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    TestContext context(arguments.at(2));
    context.startSettingsWriter();
    if (arguments.value(3) == "after-a-cut") {
        qputenv("VELMORA_CUT", "1");
        CommonFun::changeConfigValuesNow(arguments.at(1), {{"/cut/save", 1}}, CModifyConfigFile::kIniFormat);
        qunsetenv("VELMORA_CUT");
    }
    CommonFun::changeConfigValuesNow(arguments.at(1), {{"/saved/now", 1}}, CModifyConfigFile::kIniFormat);
    context.logLines(); // Everything logged is in the file before the parent reads it.
}
