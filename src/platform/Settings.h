#pragma once

#include <QSettings>
#include <QString>

namespace platform {

/// A settings file in INI format and UTF-8. Changes reach the disk when the object is destroyed, at the latest.
class IniFile : public QSettings
{
public:
    explicit IniFile(const QString& path);
};

/// One key of the system's own settings store, such as "HKEY_CURRENT_USER\Software\Velmora". Here each key is an INI
/// file below the user's configuration folder; "\" and "/" both separate its levels.
class NativeStore : public IniFile
{
public:
    explicit NativeStore(const QString& key);
};

} // namespace platform
