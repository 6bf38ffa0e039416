#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

struct ServiceMsgContent;

// The posts of the dynamic feed, and the five kinds of body that a post may carry. A body's fields are named for
// their JSON keys. Its reader never throws: a value of the wrong type reads as absent, and text that is not JSON
// changes nothing. Its writer indents.

/// Type 1: a topic.
struct DynamicTopicBody
{
    QString topicId;
    QString name;
    QString desc;
    QString photoId;
    QString partakeNum; ///< Written as "0" while it is empty.

    void fromJson(const QString& text);
    QString toJson() const;
};

/// Type 2: a service account's article.
struct DynamicServiceBody
{
    QString iServiceCode;
    QString title;
    QString content;
    QString img;
    QString hlink;
    QString plink;
    QString mlink;

    static DynamicServiceBody fromServiceMsgContent(const ServiceMsgContent& message);

    void fromJson(const QString& text);
    QString toJson() const;
};

/// Type 3: a video.
struct DynamicVideoBody
{
    QString id;
    QString n;
    int sz = 0;
    int du = 0;
    int ro = 0;
    QString pid;
    QString pn;
    int psz = 0;

    void fromJson(const QString& text);
    QString toJson() const;
};

/// Type 4: a contact card.
struct DynamicCardBody
{
    QString vid;
    QString t;
    QString n;
    QString uid;
    bool sm = false; ///< Read only from a boolean.

    void fromJson(const QString& text);
    QString toJson() const;
};

/// Type 5: a web link.
struct DynamicLinkBody
{
    QString t;
    QString img;
    QString hlk;

    void fromJson(const QString& text);
    QString toJson() const;
};

/// What both forms of a post have in common.
struct DynamicBaseData
{
    QString creater;
    QString content;
    QStringList photoIds;
    double lat = 0;
    double lng = 0;
    QString address;

    DynamicTopicBody topic;
    DynamicServiceBody service;
    DynamicVideoBody video;
    DynamicCardBody card;
    DynamicLinkBody link;
};

/// A post as it is written into the favorites. Its address is "province;city;district".
struct DynamicPostData : DynamicBaseData
{
    int type = 0;           ///< 0 for a plain post, otherwise the type of its body.
    QStringList photoSizes; ///< A decimal number for each of photoIds.

    /// Carried for the host.
    struct Host
    {
        std::array<QString, 17> texts{QStringLiteral("0")}; ///< The first starts as "0", the others empty.
        int number = 0;
        bool flag = false;
        QList<qint64> longNumbers;
    } host;
};

/// A post as it is read from the favorites. The three parts of its address are joined without a separator.
struct DynamicFeedData : DynamicBaseData
{
    QString type; ///< "1" to "5" name the type of its body.
    QString nickName;
    QString create; ///< The time of creation as decimal text.
    QString photoName;
    QString employeeCode;

    /// Carried for the host.
    struct Host
    {
        struct NumberedItem
        {
            int number = 0;
            std::array<QString, 3> texts;
        };

        std::array<QString, 15> texts;
        std::array<int, 4> numbers{};
        qint64 longNumber = 0;
        std::array<bool, 6> flags{};
        QStringList list;
        QList<qint64> longNumbers;
        QList<NumberedItem> numberedItems;
        QList<std::array<QString, 10>> textItems;
        QList<DynamicFeedData> nested;
    } host;
};
