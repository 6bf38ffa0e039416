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

/// Gives the context a new object that is held so, through its setter; the context hands it out from then on.
template <typename Object, typename Context>
void giveContextNew(Context* context, void (Context::*setter)(Object*))
{
    if (context)
        (context->*setter)(makeLasting<Object>());
}

enum class ExitRegistration { WorkerMade, AccountOpened };

/// Makes sure that the workers carry out their queues when the application object goes, and finish before the static
/// objects go, when the process returns from main or calls exit on any thread. Called where a worker is made, and
/// once an account is open: on the main thread it arranges to run before any static object is destroyed, whenever
/// that was made; for an exit on another thread, before the statics made until the first account was opened, which
/// made those of the database layer. Each of these is arranged once for the process.
void finishWorkersAtExit(ExitRegistration registration);
