/*
 * Builds the paths under the documents and application data folders, and reads or stores the
 * version, product title and language kept there. The environment getters join the documents
 * folder, a fixed name and a suffix for the environment, and make nothing on disk. The design
 * emotion getters share one helper, which may also make the folder that it names.
 */
#include "BuildSettings.h"
#include "context/CommonFun.h"
#include "context/ModifyConfigFileThread.h"
#include "context/ParentSegment.h"
#include "platform/Settings.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace {

constexpr char kShellFoldersKey[] =
    R"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)";
constexpr char kInstallationKey[] = R"(HKEY_LOCAL_MACHINE\SOFTWARE\Velmora\IM)";

const char* environmentSuffix()
{
    // Environments without a case here get no suffix and so share one set of folders, while SIT
    // uses "VelmoraImSit".
    switch (CommonFun::getEnvironmentType()) {
    case EnvironmentType::SIT:
        return "Sit";
    case EnvironmentType::PRE:
        return "Pre";
    case EnvironmentType::PREXG:
        return "PreXG";
    default:
        return "";
    }
}

QString designEmotionFolder(const QString& name, const char* subFolder)
{
    // An empty subFolder leaves a path that ends in a slash.
    const QString levels = "/designEmotion/" + CommonFun::getMyJid() + '/' + name + '/' + subFolder;
    const QString folder = CommonFun::getAppDataFolder() + levels;
    if (!hasParentSegment(levels))
        QDir().mkpath(folder);
    return folder;
}

} // namespace

QString CommonFun::getDocumentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = platform::NativeStore(kShellFoldersKey).value("Personal").toString();
    // Backslashes go first, so a doubled backslash turns into "//" and is then reduced to a single
    // slash.
    return folder.replace('\\', '/').replace("//", "/");
}

QString CommonFun::getAppDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).absolutePath();
}

QString CommonFun::getEnvFilesFolder()
{
    return getDocumentsFolder() + "/VelmoraImFiles" + environmentSuffix();
}

QString CommonFun::getEnvDataFolder()
{
    return getDocumentsFolder() + "/VelmoraIm" + environmentSuffix();
}

QString CommonFun::getNewIMInfoIniPath()
{
    return getEnvDataFolder() + "/newIMInfo.ini";
}

QString CommonFun::getVersionIniPath()
{
    return getEnvDataFolder() + "/Version.ini";
}

QString CommonFun::getClientVersion()
{
    return BuildSettings::CLIENT_VERSION;
}

QString CommonFun::getProductShowName()
{
    const QString title = readConfigValue(getVersionIniPath(), "/ThisVersion/title", {}).toString();
    // The text in tr is a translation key, which is itself shown when no loaded translation has
    // it.
    return title.isEmpty() ? QObject::tr("quenloShowName") : title;
}

void CommonFun::setInstalledVersion(const QString& version)
{
    // Both saves run on the calling thread and may each wait for another writer's lock. A failed
    // save is not reported here, and the second is tried whatever became of the first.
    CModifyConfigFile::saveValuesNow(getVersionIniPath(), {{"/ThisVersion/thisversion", version}},
                                     CModifyConfigFile::kIniFormat);
    CModifyConfigFile::saveValuesNow(kInstallationKey, {{"ThisVersion", version}}, CModifyConfigFile::kNativeFormat);
}

QString CommonFun::getUiLanguage()
{
    const QString chosen = readConfigValue(getNewIMInfoIniPath(), "/languageSetting/language", {}).toString();
    const QLocale system = QLocale::system();
    // A stored choice is returned as it stands; the system locale counts only while none is
    // stored.
    return chosen.isEmpty() ? languageForLocale(system.language(), system.country()) : chosen;
}

QString CommonFun::languageForLocale(int language, int country)
{
    // Both language and country must match: Chinese in Taiwan gives zh_TW, but English in Taiwan
    // gives zh_CN.
    const bool traditional =
        language == QLocale::Chinese && (country == QLocale::HongKong || country == QLocale::Taiwan);
    return traditional ? "zh_TW" : "zh_CN";
}

QString CommonFun::getDesignEmotionFolder(const QString& name)
{
    return designEmotionFolder(name, "");
}

QString CommonFun::getDesignEmotionBackgroundPath(const QString& name, const QString& fileName)
{
    // The slash that ends the subfolder lets the file name follow directly.
    return designEmotionFolder(name, "background/") + fileName;
}

QString CommonFun::getDesignEmotionCoverPath(const QString& name, const QString& fileName)
{
    return designEmotionFolder(name, "cover/") + fileName;
}

QString CommonFun::getDesignEmotionDiagramPath(const QString& name, const QString& fileName)
{
    return designEmotionFolder(name, "diagram/") + fileName;
}
