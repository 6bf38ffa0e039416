// Writes settings as a host does and releases the writer without an application object:
//
//     release_config_writer PATH HOW
//
// "none": no application object is ever made. "gone": the writer carries out one write while the application object
// lives, and is released after it has gone. Either way one write is made at once, one is queued, and main returns.
#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "context/ModifyConfigFileThread.h"

#include <QCoreApplication>

#include <memory>

int main(int argc, char** argv)
{
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString how = QString::fromLocal8Bit(argv[2]);
    constexpr int kIni = CModifyConfigFile::kIniFormat;

    GlobalData context;
    CommonFun::setGlobalData(&context);
    if (how == "gone") {
        const auto application = std::make_unique<QCoreApplication>(argc, argv);
        context.setModifyConfigFile(new CModifyConfigFile);
        CommonFun::changeConfigValue(path, "/written/whileTheApplicationLived", 1, kIni);
        QMetaObject::invokeMethod(
            CModifyConfigFile::instance(), [] {}, Qt::BlockingQueuedConnection);
    } else {
        context.setModifyConfigFile(new CModifyConfigFile);
    }

    CommonFun::changeConfigValuesNow(path, {{"/written/atOnce", 2}}, kIni);
    CommonFun::changeConfigValue(path, "/queued/late", 3, kIni);
    CommonFun::releaseConfigWriter();
    CommonFun::setGlobalData(nullptr);
    return EXIT_SUCCESS;
}
