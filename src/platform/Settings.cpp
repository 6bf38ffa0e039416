#include "platform/Settings.h"

#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {

QString fileOfNativeKey(QString key)
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Velmora/registry";
    // Dots are encoded too, so that no level can lead out of the folder.
    for (const QString& level : key.replace('\\', '/').split('/', Qt::SkipEmptyParts))
        path += '/' + QUrl::toPercentEncoding(level, " ", ".");
    return path + ".ini";
}

} // namespace

IniFile::IniFile(const QString& path) : QSettings(path, IniFormat)
{
    setIniCodec("UTF-8");
}

NativeStore::NativeStore(const QString& key) : IniFile(fileOfNativeKey(key)) {}

} // namespace platform
