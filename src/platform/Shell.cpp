#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QUrl>

namespace platform {

OpenResult openPath(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    return QDesktopServices::openUrl(url) ? OpenResult::Opened : OpenResult::NoProgram;
}

bool revealPath(const QString& path)
{
    return openPath(QFileInfo(path).absolutePath()) == OpenResult::Opened;
}

QPixmap fileIcon(const QString& path, int size)
{
    const QFileInfo file(path);
    if (size <= 0 || !file.exists())
        return {};

    // An icon gives its nearest smaller picture rather than enlarge one.
    const QPixmap picture = QFileIconProvider().icon(file).pixmap(size);
    return picture.isNull() ? picture : picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace platform
