#pragma once

#include <QString>

namespace sql {

/// Watches the batches of this thread while it lasts for one that could not begin because another process held its
/// file's write lock past the busy timeout. Watches nest; the innermost sees.
class HeldFileWatch
{
public:
    HeldFileWatch();
    ~HeldFileWatch();
    Q_DISABLE_COPY_MOVE(HeldFileWatch)

    /// The path of the first file so found; empty while none was.
    const QString& heldFile() const { return m_heldFile; }

private:
    friend void tellHeldByAnotherProcess(const QString& path);

    HeldFileWatch* const m_outer;
    QString m_heldFile;
};

/// Told by a batch that waited the busy timeout for the write lock of the file at the path, which another process
/// holds, and could not begin.
void tellHeldByAnotherProcess(const QString& path);

/// Whether a statement or a batch failed for a lock that was held past the busy timeout.
bool isHeldFailure(const QString& error);

} // namespace sql
