#pragma once

class QObject;

/// Holds an object until the process ends. Callers may still use a worker or a pool that an open has replaced.
void holdUntilExit(QObject* object);

/// A new object that is held so.
template <typename Object>
Object* makeLasting()
{
    auto* const object = new Object;
    holdUntilExit(object);
    return object;
}
