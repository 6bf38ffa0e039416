#pragma once

#include <QList>

class QWindow;

namespace platform {

/// The top-level windows of a process, hidden ones included. Only this process's own can be seen: any other has none.
/// For the GUI thread.
QList<QWindow*> topLevelWindows(qint64 processId);

} // namespace platform
