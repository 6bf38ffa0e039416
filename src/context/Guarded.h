#pragma once

#include <QMutex>

/// A value that any thread may read or replace while others do: each call takes the value, or changes it, whole.
template <typename Value>
class Guarded
{
public:
    Value get() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_value;
    }

    void set(const Value& value)
    {
        const QMutexLocker lock(&m_mutex);
        m_value = value;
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
