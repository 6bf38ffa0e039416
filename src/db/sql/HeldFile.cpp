/*
 * Links this thread's watches into a stack through m_outer, so they must end in reverse order, on
 * the thread that made them.
 */
#include "db/sql/HeldFile.h"

namespace sql {
namespace {

thread_local HeldFileWatch* watching = nullptr;

} // namespace

HeldFileWatch::HeldFileWatch() : m_outer(watching)
{
    watching = this;
}

HeldFileWatch::~HeldFileWatch()
{
    watching = m_outer;
}

void tellHeldByAnotherProcess(const QString& path)
{
    // Without a watch the report is dropped.
    if (watching && watching->m_heldFile.isEmpty())
        watching->m_heldFile = path;
}

bool isHeldFailure(const QString& error)
{
    return error.startsWith(QLatin1String("database is locked"));
}

} // namespace sql
