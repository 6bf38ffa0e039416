#pragma once

#include "db/sql/Result.h"

#include <QtGlobal>

class QSqlDriver;
class QSqlError;

namespace sql {

/// Watches the statements of this thread while it lasts, for one that fails because its file was moved or removed
/// under the connection (SQLite then refuses every write). The first such failure is logged once at ERROR; it and the
/// later ones count as logged, since the watcher opens the file again and tries once more.
class MovedFileWatch
{
public:
    MovedFileWatch();
    ~MovedFileWatch();
    Q_DISABLE_COPY_MOVE(MovedFileWatch)

    bool hasSeenMove() const { return m_hasSeenMove; }

private:
    friend Result failureOf(const QSqlError& error, const QSqlDriver* driver);

    MovedFileWatch* const m_outer;
    bool m_hasSeenMove = false;
};

/// What a failed statement on the driver answers. Outside a watch, it is the driver's error text.
Result failureOf(const QSqlError& error, const QSqlDriver* driver);

} // namespace sql
