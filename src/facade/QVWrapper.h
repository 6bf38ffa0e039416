#pragma once

#include "records/EnvironmentType.h"

#include <QAtomicInt>
#include <QString>

/// Usage statistics, the one class that libVelmoraCore.so exports. Any thread may call it.
///
/// Until InitQVLib has succeeded every forwarding call answers -1; from then on it answers what the analytics library
/// does. Strings reach that library in GBK, as InitQVLib declares, whatever the locale; a character that GBK lacks
/// arrives as "?".
class QVWrapper
{
public:
    static QVWrapper& getInstance();

    /// 0 on success and -1 when already initialised. Any other answer is the analytics library's failure code, and
    /// the call may then be repeated.
    int InitQVLib(EnvironmentType::eEnvironmentType environment);
    bool IsQvInitialized() const;

    int StartReport(QString s1, QString s2);
    int EndReport(QString s1);
    int VisitReport(QString s1, QString s2, QString s3);
    int ClickReport(QString s1, QString s2, QString s3, QString s4, QString s5);
    int PlayReport(QString s1, QString s2);
    int RealTimePlayReport(QString s1, QString s2);
    /// The analytics library receives s1 twice, then s2, then an empty string.
    int LoginReport(QString s1, QString s2);
    int IsTrustUpLoad();

    /// Ends the analytics library's work. The facade stays initialised, so later reports are still forwarded.
    int Exit();

private:
    QVWrapper() = default;
    ~QVWrapper();
    Q_DISABLE_COPY_MOVE(QVWrapper)

    QAtomicInt m_initialised = 0;
};
