#include "BuildSettings.h"
#include "context/Forwarding.h"
#include "context/ModifyConfigFileThread.h"
#include "platform/Settings.h"

namespace {

template <typename Operation, typename... Arguments>
void callWriter(Operation operation, const Arguments&... arguments)
{
    callIfPresent(CModifyConfigFile::instance(), operation, arguments...);
}

/// Turns the domain of an old room id, "conference." and the server's name, into "c.im".
QString withShortRoomDomain(QString text)
{
    const QString oldServer = BuildSettings::OLD_CONFERENCE_SERVER;
    if (!oldServer.isEmpty())
        text.replace(oldServer, "im");
    return text.replace("conference", "c");
}

std::pair<QString, QVariant> migratedEntry(const QString& group, const QString& key, const QVariant& value)
{
    if (group == "RoomMsgSet")
        return {withShortRoomDomain(key), value.toInt()};
    if (group != "DialogOpen")
        return {key, value};

    QStringList ids = value.toStringList();
    for (QString& id : ids)
        id = withShortRoomDomain(id);
    return {key, ids};
}

} // namespace

void CommonFun::changeConfigValue(const QString& file, const QString& key, const QVariant& value, int format)
{
    callWriter(&CModifyConfigFile::changeConfigValue, file, key, value, format);
}

void CommonFun::changeConfigValues(const QString& file, const QMap<QString, QVariant>& values, int format)
{
    if (!values.isEmpty())
        callWriter(&CModifyConfigFile::changeConfigValues, file, values, format);
}

void CommonFun::removeConfigKey(const QString& file, const QString& key, int format)
{
    callWriter(&CModifyConfigFile::removeConfigKey, file, key, format);
}

void CommonFun::changeConfigValuesNow(const QString& file, const QMap<QString, QVariant>& values, int format)
{
    if (!values.isEmpty())
        callWriter(&CModifyConfigFile::writeConfigValuesNow, file, values, format);
}

void CommonFun::releaseConfigWriter()
{
    CModifyConfigFile* writer = CModifyConfigFile::instance();
    if (writer == getModifyConfigFile())
        callContext(&GlobalData::setModifyConfigFile, nullptr);
    delete writer;
}

QVariant CommonFun::readConfigValue(const QString& file, const QString& key, const QVariant& defaultValue)
{
    return platform::IniFile(file).value(key, defaultValue);
}

bool CommonFun::containsConfigKey(const QString& file, const QString& key)
{
    return platform::IniFile(file).contains(key);
}

void CommonFun::migrateConfigFile(const QString& oldFile, const QString& newFile)
{
    QSettings old(oldFile, QSettings::IniFormat); // Old files were written without a codec.
    QMap<QString, QVariant> values;
    for (const QString& group : old.childGroups()) {
        old.beginGroup(group);
        for (const QString& key : old.allKeys()) {
            const auto [newKey, value] = migratedEntry(group, key, old.value(key));
            values.insert(group + '/' + newKey, value);
        }
        old.endGroup();
    }
    changeConfigValues(newFile, values, CModifyConfigFile::kIniFormat);
}
