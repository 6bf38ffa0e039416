#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

namespace Json {
class Value;
}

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
    /// Sets icon and iconPath; the empty name stands for the default picture.
    void setIcon(const QString& iconName);

    /// Every descendant, each followed by its own.
    QList<CApplicationDataNew> allChildren() const;
    /// Their codes, in the same order.
    QStringList allChildCodes() const;
    /// Every descendant by its code. Of siblings that share a code, only the last is there.
    QMultiMap<QString, CApplicationDataNew> childrenByCode() const;

    // The readers fill this node and append its subtree. They never throw: a value of the wrong type reads as absent.
    // Where they hand a level down an array, siblings do not share it: the i-th, from 0, gets its parent's + 1 + i.

    /// Reads a node of an application list. An empty parentCode stands for the node's own code. Versions are compared
    /// as text. The kinds of list:
    ///
    ///     kind  parent code goes to  position goes to   and
    ///     0     -                    -                  one plain application
    ///     1     parentCodeOfKind1    orderIndexOfKind1  all frequently used; reminder marks rise to the groups
    ///     2     parentCodeOfKind2    orderIndexOfKind2  reminder marks rise to the groups
    ///     3     parentCode           orderIndex
    ///     4     parentCode           orderIndex         reads "isAdded"; a category's items are full nodes
    ///     5     parentCodeOfKind2    -                  a node has one child, not an array, whose mark rises
    ///     6     parentCode           orderIndex         reads "recommend"
    void listFromJson(qint16 level, QString parentCode, const Json::Value& node, int kind);

    /// Reads a node of a group tree. Its sort key is the prefix, "1" if it is global or else "2", and its position in
    /// four digits. A node with neither "groupType" nor "appCode" is a group.
    void fromGroupJson(QString sortPrefix, const Json::Value& node, int kind);
    /// The same, but a group's level is the argument, an application's name and menuName are not read, and a node
    /// without "groupType" is an application.
    void fromLevelGroupJson(qint16 level, QString sortPrefix, const Json::Value& node, int kind);
    /// Like fromGroupJson, but count is not read, and a node without "groupType" is an application.
    void fromGroupJsonWithoutCount(QString sortPrefix, const Json::Value& node, int kind);
    /// For kind 3 and a code that is not among knownApps: sets showRemind and isNew to whether remindVersion is above
    /// 0.
    void updateRemind(QString code, int kind);

private:
    QString m_sortKey;
};
