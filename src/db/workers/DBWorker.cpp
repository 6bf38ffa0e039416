#include "db/workers/DBWorker.h"

#include <QMetaMethod>

void DBWorker::connectLikeNamed()
{
    const QByteArray slotPrefix = "slot_";
    const QMetaObject& worker = *metaObject();

    for (int index = worker.methodOffset(); index < worker.methodCount(); ++index) {
        const QMetaMethod slot = worker.method(index);
        // A default argument gives a shorter clone, which would carry the request out a second time.
        if (!slot.name().startsWith(slotPrefix) || slot.attributes() & QMetaMethod::Cloned)
            continue;
        const int signal = worker.indexOfSignal("signal_" + slot.methodSignature().mid(slotPrefix.size()));
        if (signal >= 0)
            connect(this, worker.method(signal), this, slot, Qt::UniqueConnection);
    }
}

void DBWorker::startThread()
{
    moveToThread(&m_thread);
    m_thread.start();
}

void DBWorker::stopThread()
{
    m_thread.quit();
    m_thread.wait();
}
