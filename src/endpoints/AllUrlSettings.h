#pragma once

#include <QSettings>
#include <QString>

/// Holds "allurl.ini", the settings file beside the application. Needs the application object; use it from one thread
/// at a time.
class AllUrlSettings
{
public:
    AllUrlSettings();

    /// The process-wide holder: made on the first call, and never deleted.
    static AllUrlSettings* instance();

    /// The file names of the client's plug-ins on macOS, joined by commas: the text of "/plugins/macdylib" as it
    /// stands, or the built-in list when there is none. Several names must be in double quotes, or they count as no
    /// text.
    static QString getMacPluginList();

private:
    QSettings m_settings;
};
