#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

/// A node of the work bench's tree as the server sends it: an application, a group or a category.
struct CApplicationDataNew
{
    enum NodeType : int { Category, Group, Application };

    QString appCode; ///< For a group or a category, its id.
    QString parentCode;
    QString name;
    QString description;
    QString pcUrl;
    QString icon;
    QString iconPath;              ///< The picture that icon stands for.
    bool defaultNavigator = false; ///< Opens in the system's browser.
    QString menuName;
    QString contactWay;
    QString subject;
    int subType = 0;
    bool bindService = false;
    bool isAdd = false;
    QList<CApplicationDataNew> children;
    int level = -1;
    int remindVersion = 0;
    int nodeType = Application;
    /// The applications that the caller knows already, by code. Set it before reading; every child receives it.
    QMap<QString, CApplicationDataNew> knownApps;
    bool showRemind = false;
    bool isNew = false;
    bool global = false;
    bool immutable = false;
    bool showName = false;
    bool isAdded = false;
    qint16 count = 0; ///< The number of children that a group announces.
    QString version;
    int orderIndex = -1;
    bool frequentlyUsed = false;
    QString parentCodeOfKind1;
    QString parentCodeOfKind2;
    int orderIndexOfKind1 = -1;
    int orderIndexOfKind2 = -1;
    bool remind = false;
    bool inCategory = false;
    QString categoryName;
    int categoryIndex = -1;
    bool recommend = false;

    /// Carried for the host.
    struct Host
    {
        std::array<QString, 2> texts;
        std::array<int, 2> numbers{0, -1};
        QStringList list;
        bool flag = false;
    } host;

    QString sortKey() const { return m_sortKey; }
    void setSortKey(const QString& key) { m_sortKey = key; }
    void setIconPath(const QString& path) { iconPath = path; }
    bool hasCode(const QString& code) const { return appCode == code; }

private:
    QString m_sortKey;
};
