#pragma once

#include <QObject>
#include <QString>

/// The credentials that the passport login handed out. They stay in memory and are never logged. The host creates the
/// object and stores it in the context; a setter must not overlap a read on another thread.
class CPassportLoginServer : public QObject
{
    Q_OBJECT

public:
    explicit CPassportLoginServer(QObject* parent = nullptr) : QObject(parent) {}

    QString getAuthID() const { return m_authId; }
    QString getIdsR() const { return m_idsR; }
    QString getTGC() const { return m_tgc; }

    // An empty text is ignored, so a credential cannot be cleared.
    void setAuthID(const QString& authId);
    void setIdsR(const QString& idsR);
    void setTGC(const QString& tgc);

    /// Nothing raises this flag.
    bool getStateFlag2() const { return false; }

    // These two only log that they were asked for.
    void ManualRefreshAuthID();
    void UserOverdue();

    void emitUserOverdue() { emit signal_UserOverdue(); }

signals:
    /// The remembered-login cookie has changed. Only the host emits this.
    void signal_RemCookieChanged(QString cookie);
    /// The session has expired.
    void signal_UserOverdue();

private:
    QString m_tgc;
    QString m_idsR;
    QString m_authId;
};
