// Saves one setting as a host does, at once on its own thread, and returns:
//
//     save_settings_once PATH LOG [after-a-cut | then-exit]
//
// With "after-a-cut" a save of "/cut/save" comes first, while the preloaded CutSaves shim is in force, as a disk that
// goes in the middle of the save cuts it; the shim is put out of force for the save that follows. With "then-exit" it
// ends at once after the save, as a host that exits does, without releasing the writer. It logs into the file LOG in
// the home.
#include "context/ModifyConfigFileThread.h"
#include "support/TestContext.h"

#include <QCoreApplication>

#include <cstdlib>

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
    if (arguments.value(3) == "then-exit")
        std::_Exit(EXIT_SUCCESS);
}
