#pragma once

#include <QPixmap>
#include <QString>

/// What the desktop does with files. GUI thread only. A path is never part of a command line.
namespace platform {

/// The shell's result codes, which appear in the log.
enum class OpenResult { NoProgram = 31, Opened = 33 };

/// Opens a file or folder with its program. Where there is none, the desktop may let the user choose one.
OpenResult openPath(const QString& path);

/// Shows the folder that holds a path in the file manager; the file need not exist.
bool revealPath(const QString& path);

/// The icon of an existing file or folder, `size` pixels square; null when there is none.
QPixmap fileIcon(const QString& path, int size);

} // namespace platform
