#pragma once

#include <QList>
#include <QString>

#include <array>

namespace Json {
class Value;
}

/// A member that a room event names.
struct SystemMsgMember
{
    QString id;
    QString n;
    QString p;
    int s = 0;

    /// Carried for the host.
    struct Host
    {
        std::array<QString, 2> texts;
        int number = 0;
    } host;

    /// Takes "s" only from an integer or a boolean. Throws Json::LogicError for any other value of the wrong type.
    void fromJson(const Json::Value& member);
};

/// A room event, the message types "101" to "115". The fields are named for their JSON keys.
struct SystemMsgContent
{
    QString type;
    bool sys = false;
    QList<SystemMsgMember> members;
    QString quitId;
    QString quitNick;
    QString subject;
    QString trId;
    QString trNick;
    bool qr = false;
    QString shareId;
    QString shareNick;
    bool vld = false;
    bool wm = false;
    bool in = false;
    bool chd = false;
    qint16 op16 = 0; ///< The "op" of type "111".
    int cht = 0;
    int op = 0; ///< The "op" of type "112".
    bool es = false;

    /// Carried for the host.
    struct Host
    {
        QList<SystemMsgMember> members;
        QString text;
    } host;

    void setShareId(const QString& id) { shareId = id; }
    void setShareNick(const QString& nick) { shareNick = nick; }
};

/// A customer-service agent event, the message types "201" to "204". The fields are named for their JSON keys.
struct AgentEventContent
{
    int eventKind = 0; ///< 0 to 3, in the order of the four types.
    QString agtId;
    QString wgN;
    QString uvId;
    QString uvN;
    QString avId;
    QString avN;
    int clt = 0;
    int cdown = 0;
    int idle = 0;

    // Carried for the host.
    QString extraText1;
    QString extraText2;
    bool extraFlag = false;
};
