#pragma once

#include "records/DynamicPostData.h"
#include "records/ImageMsgContent.h"
#include "records/ServiceMsgContent.h"
#include "records/SimpleMsgContents.h"

#include <QList>
#include <QString>

#include <memory>

namespace Json {
class Value;
}

/// A service account's article among the favorites.
struct FavoriteServiceContent
{
    QString iServiceCode;
    QString serviceName;
    QString serviceIcon;
    QString title;
    QString content;
    QString img;
    QString hlink;
    QString plink;
    QString mlink;
    bool se = false;
};

/// A service account's picture message among the favorites.
struct FavoriteServiceMixContent
{
    QString iServiceCode;
    QString serviceName;
    QString serviceIcon;
    QString title;
    QString content;
    bool se = false;
    int type = 0;
    QString at;
    QList<ImageMsgContent> imgs;
};

/// A chat message among the favorites.
struct FavoriteChatContent
{
    int subType = 0;
    QString body;
    QString requestId; ///< Written unless it is empty; never read.
    QString creater;
    QString employeeCode;
    QString nickName;
    QString photoName;
};

/// A web link among the favorites.
struct FavoriteWebContent
{
    QString t;
    QString img;
    QString hlk;
    QString creater;
    QString employeeCode;
    QString nickName;
    QString photoName;
};

/// An item of the favorites. It owns its content, and favoriteType tells which content counts.
class FavoriteData
{
public:
    static constexpr char kServiceMessage[] = "serviceMessage";
    static constexpr char kServiceMixMessage[] = "serviceMixMessage";
    static constexpr char kChatMessage[] = "chatMessage";
    static constexpr char kDynamicMessage[] = "dynamicMessage";
    static constexpr char kWebMessage[] = "webMessage";

    FavoriteData() = default;
    /// A copy, constructed or assigned, holds only the content of the item's own kind.
    FavoriteData(const FavoriteData& other);
    FavoriteData& operator=(const FavoriteData& other);

    qint64 favoriteCode = 0;
    qint64 createTime = 0;
    QString favoriteType;
    QString contentJson; ///< The "content" object as it was read.

    static FavoriteData fromServiceMessage(const ServiceMsgContent& message);
    static FavoriteData fromServiceMixMessage(const ServiceMsgContent& message);
    static FavoriteData fromChatContent(const FavoriteChatContent& content);
    /// The link's description is not kept.
    static FavoriteData fromLink(const LinkMsgContent& link);

    /// Empty when the item holds no web content.
    LinkMsgContent toLinkContent() const;
    /// An article, the kind "2"; empty when the item holds no service content.
    ServiceMsgContent toServiceMsgContent() const;

    /// Reads one item of the favorites list. No reader throws: a value of the wrong type reads as absent.
    void fromJson(const Json::Value& item);
    /// The kind and its content, indented; "content" is null when the item holds none of its kind. This is not the form
    /// that is read: a post is written from dynamicPost and read into dynamicFeed, a picture's "type" is written as
    /// "tp", and of an author only "creater" is written.
    static QString toJson(const FavoriteData& item);

    // Each reads an item's "content" object in place of the content of that kind.
    void readServiceContent(const Json::Value& content);
    void readServiceMixContent(const Json::Value& content);
    void readChatContent(const Json::Value& content);
    void readDynamicContent(const Json::Value& content);
    void readWebContent(const Json::Value& content);
    /// readServiceContent for the object's text; text that is not JSON changes nothing.
    void readServiceContentText(const QString& text);

    // Null when the item holds no such content. The item keeps the ownership.
    FavoriteServiceContent* serviceContent() const { return m_contents.serviceContent.get(); }
    FavoriteServiceMixContent* serviceMixContent() const { return m_contents.serviceMixContent.get(); }
    FavoriteChatContent* chatContent() const { return m_contents.chatContent.get(); }
    DynamicPostData* dynamicPost() const { return m_contents.dynamicPost.get(); }
    DynamicFeedData* dynamicFeed() const { return m_contents.dynamicFeed.get(); }
    FavoriteWebContent* webContent() const { return m_contents.webContent.get(); }

    // Each stores a copy in place of the content of that kind.
    void setServiceContent(const FavoriteServiceContent& content) { store(m_contents.serviceContent, content); }
    void setServiceMixContent(const FavoriteServiceMixContent& content)
    {
        store(m_contents.serviceMixContent, content);
    }
    void setChatContent(const FavoriteChatContent& content) { store(m_contents.chatContent, content); }
    void setDynamicPost(const DynamicPostData& content) { store(m_contents.dynamicPost, content); }
    void setDynamicFeed(const DynamicFeedData& content) { store(m_contents.dynamicFeed, content); }
    void setWebContent(const FavoriteWebContent& content) { store(m_contents.webContent, content); }

private:
    struct Contents
    {
        std::unique_ptr<FavoriteServiceContent> serviceContent;
        std::unique_ptr<FavoriteServiceMixContent> serviceMixContent;
        std::unique_ptr<FavoriteChatContent> chatContent;
        std::unique_ptr<DynamicPostData> dynamicPost;
        std::unique_ptr<DynamicFeedData> dynamicFeed;
        std::unique_ptr<FavoriteWebContent> webContent;
    };

    /// Copies before it frees, since the argument may be the very content that it replaces.
    template <typename Content>
    static void store(std::unique_ptr<Content>& slot, const Content& content)
    {
        slot = std::make_unique<Content>(content);
    }

    Contents copyOfOwnKind() const;

    Contents m_contents;
};
