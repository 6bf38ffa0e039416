#pragma once

#include "records/CSChannelData.h"

#include <QList>
#include <QMap>
#include <QString>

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
};
