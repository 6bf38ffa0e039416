#include "db/workers/Lifetime.h"

#include <QMutex>

#include <vector>

void holdUntilExit(QObject* object)
{
    static QBasicMutex mutex;
    static auto* const held = new std::vector<QObject*>;

    const QMutexLocker lock(&mutex);
    held->push_back(object);
}
