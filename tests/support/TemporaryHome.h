#pragma once

#include <QDir>
#include <QTemporaryDir>

/// Moves the process into a temporary home, which is also its working folder, and off the screen. Make it before the
/// application object.
class TemporaryHome
{
public:
    TemporaryHome()
    {
        if (!m_folder.isValid())
            qFatal("There is no temporary home: %s", qPrintable(m_folder.errorString()));
        moveInto(m_folder.path());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("LC_ALL", "C.UTF-8");
    }

    /// Makes a folder the process's home and working folder, as a child of a test does to keep its files apart.
    static void moveInto(const QString& home)
    {
        const std::pair<const char*, const char*> folders[] = {{"HOME", ""},
                                                               {"XDG_CACHE_HOME", "/.cache"},
                                                               {"XDG_CONFIG_HOME", "/.config"},
                                                               {"XDG_DATA_HOME", "/.local/share"},
                                                               {"XDG_RUNTIME_DIR", ""}};
        for (const auto& [variable, folder] : folders)
            qputenv(variable, QFile::encodeName(home + folder));
        QDir::setCurrent(home);
    }

private:
    QTemporaryDir m_folder;
};
