#pragma once

#include <QObject>

/// Flags and limits that the server provides. The host creates and fills the object, and stores it in the context.
class CServerSettings : public QObject
{
    Q_OBJECT

public:
    /// The member limit of a room that has none of its own; 0 when the server gave none.
    qint64 getDefaultRoomMaxUsers() const { return m_defaultRoomMaxUsers; }
    void setDefaultRoomMaxUsers(qint64 limit) { m_defaultRoomMaxUsers = limit; }

    // Carried for the host.
    bool getServerFlag1() const { return m_serverFlag1; }
    void setServerFlag1(bool flag) { m_serverFlag1 = flag; }
    bool getServerFlag2() const { return m_serverFlag2; }
    void setServerFlag2(bool flag) { m_serverFlag2 = flag; }
    qint64 getServerLimit1() const { return m_serverLimit1; }
    void setServerLimit1(qint64 limit) { m_serverLimit1 = limit; }

private:
    qint64 m_defaultRoomMaxUsers = 0;
    bool m_serverFlag1 = true;
    bool m_serverFlag2 = false;
    qint64 m_serverLimit1 = 0;
};
