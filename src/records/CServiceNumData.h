#pragma once

#include "records/CSChannelData.h"

#include <QList>
#include <QMap>
#include <QString>

namespace Json {
class Value;
}

// The readers never throw: a value of the wrong type reads as absent.

/// A node of a service account's menu: a leaf that acts, or a submenu.
struct ServiceMenuNode
{
    QString name;
    bool leaf = false;
    int type = 0;
    QString value;
    QString pcLink;
    QString moLink;
    QList<ServiceMenuNode> children;

    /// Reads a leaf's action, or appends those children of a submenu that have a name.
    void fromJson(const Json::Value& node);
};

/// An entry of a flat menu list.
struct ServiceMenuEntry
{
    QString menuId;
    QString menuResourceName;
    QString parentId;
    QString functionId;
    QString menuResourceUrl;
    bool notLeaf = false;
    int orderIndex = 0;

    /// Carried for the host.
    struct Host
    {
        QList<ServiceMenuEntry> children;
        QMap<QString, ServiceMenuEntry> childMap;
        QString text;
    } host;
};

/// Stores each element of a flat menu list under its menuId, in place of any entry there.
void parseServiceMenuEntries(const Json::Value& list, QMap<QString, ServiceMenuEntry>& entries);

/// A service account with its menu and its customer-service channel.
struct CServiceNumData
{
    QString serviceCode;
    QString name;
    QString description;
    QString icon;
    QString iconPath; ///< The picture that icon stands for.
    int subType = 0;
    bool isSub = false;
    bool isInteractive = false;
    QString subject;
    QString contactWay;
    QString companyCode;
    QList<ServiceMenuNode> menus;
    QString menuJson; ///< The menu in the form that the store keeps.
    bool fold = false;
    int status = 0;
    CSChannelData channel;
    QString version = QStringLiteral("-1");
    QString namePY;
    bool openWatermark = false;

    /// Reads the server's description. Appends to menus, and rewrites menuJson only when that adds a node. The channel
    /// is kept when the description has none, whereas an absent version reads as "", not "-1".
    void fromServiceJson(const Json::Value& service);
    /// Appends the nodes that have a name to menus.
    void readMenuArray(const Json::Value& array);
    /// Takes a stored menu as menuJson and appends its nodes; text that is not JSON changes nothing.
    void parseMenuJson(const QString& text);
    /// Sets icon and iconPath; the empty name stands for the default picture.
    void setIcon(const QString& iconName);
};
