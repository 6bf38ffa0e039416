#pragma once

#include <QMutex>

#include <utility>

/// A value that any thread may read or replace while others do: each call takes the value, or changes it, whole.
///
/// A new value is swapped in, so that the one it replaces goes after the lock, and so that the reference counts of
/// Qt's shared data change only in code that ThreadSanitizer sees: Qt's own assignments are out of its sight.
template <typename Value>
class Guarded
{
public:
    Value get() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_value;
    }

    void set(Value value)
    {
        const QMutexLocker lock(&m_mutex);
        std::swap(m_value, value);
    }

    /// Calls `change` on the value under the lock, and answers what it answers. It must not call into other code.
    template <typename Change>
    auto change(Change change)
    {
        const QMutexLocker lock(&m_mutex);
        return change(m_value);
    }

private:
    mutable QMutex m_mutex;
    Value m_value{};
};
