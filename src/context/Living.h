#pragma once

#include <QReadWriteLock>
#include <QSet>

/// Knows which objects of a class exist, so that a pointer to one that the host owns can be used from any thread,
/// though the host may destroy it at any time. A constructor ends with add, and a destructor begins with remove.
template <typename Object>
class Living
{
public:
    static void add(Object* object)
    {
        const QWriteLocker lock(&all().m_lock);
        all().m_objects.insert(object);
    }

    /// Waits for the calls that are under way.
    static void remove(Object* object)
    {
        const QWriteLocker lock(&all().m_lock);
        all().m_objects.remove(object);
    }

    static bool contains(Object* object)
    {
        const QReadLocker lock(&all().m_lock);
        return all().m_objects.contains(object);
    }

    /// Does nothing when the pointer is null or its object is gone.
    template <typename Action>
    static void use(Object* object, Action action)
    {
        const QReadLocker lock(&all().m_lock);
        if (all().m_objects.contains(object))
            action(*object);
    }

private:
    /// Never destroyed: threads may log until the process ends.
    static Living& all()
    {
        static auto* const living = new Living;
        return *living;
    }

    QReadWriteLock m_lock;
    QSet<Object*> m_objects;
};
