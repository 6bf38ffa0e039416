#include "records/FavoriteData.h"

#include "records/ServiceMsgContent.h"
#include "records/SimpleMsgContents.h"

FavoriteData::FavoriteData(const FavoriteData& other)
{
    *this = other;
}

FavoriteData& FavoriteData::operator=(const FavoriteData& other)
{
    if (this == &other)
        return *this;

    favoriteCode = other.favoriteCode;
    createTime = other.createTime;
    favoriteType = other.favoriteType;
    contentJson = other.contentJson;
    m_contents = other.copyOfOwnKind();
    return *this;
}

FavoriteData::Contents FavoriteData::copyOfOwnKind() const
{
    Contents copy;
    const auto copyFor = [&](const char* kind, auto slot) {
        if (favoriteType == kind && m_contents.*slot)
            store(copy.*slot, *(m_contents.*slot));
    };
    copyFor(kServiceMessage, &Contents::serviceContent);
    copyFor(kServiceMixMessage, &Contents::serviceMixContent);
    copyFor(kChatMessage, &Contents::chatContent);
    copyFor(kDynamicMessage, &Contents::dynamicPost);
    copyFor(kDynamicMessage, &Contents::dynamicFeed);
    copyFor(kWebMessage, &Contents::webContent);
    return copy;
}

FavoriteData FavoriteData::fromServiceMessage(const ServiceMsgContent& message)
{
    FavoriteServiceContent content;
    content.iServiceCode = message.sc;
    content.title = message.t;
    content.content = message.c;
    content.img = message.img;
    content.hlink = message.hlk;
    content.plink = message.plk;
    content.mlink = message.mlk;
    content.se = message.se;

    FavoriteData item;
    item.favoriteType = kServiceMessage;
    item.setServiceContent(content);
    return item;
}

FavoriteData FavoriteData::fromServiceMixMessage(const ServiceMsgContent& message)
{
    FavoriteServiceMixContent content;
    content.iServiceCode = message.sc;
    content.title = message.t;
    content.content = message.c;
    content.se = message.se;
    content.type = message.srvType;
    content.at = message.at;
    content.imgs = message.imgs;

    FavoriteData item;
    item.favoriteType = kServiceMixMessage;
    item.setServiceMixContent(content);
    return item;
}

FavoriteData FavoriteData::fromChatContent(const FavoriteChatContent& content)
{
    FavoriteData item;
    item.favoriteType = kChatMessage;
    item.setChatContent(content);
    return item;
}

FavoriteData FavoriteData::fromLink(const LinkMsgContent& link)
{
    FavoriteWebContent content;
    content.t = link.t;
    content.img = link.img;
    content.hlk = link.hlk;

    FavoriteData item;
    item.favoriteType = kWebMessage;
    item.setWebContent(content);
    return item;
}

LinkMsgContent FavoriteData::toLinkContent() const
{
    LinkMsgContent link;
    if (const FavoriteWebContent* content = webContent()) {
        link.t = content->t;
        link.img = content->img;
        link.hlk = content->hlk;
    }
    return link;
}

ServiceMsgContent FavoriteData::toServiceMsgContent() const
{
    ServiceMsgContent message;
    if (const FavoriteServiceContent* content = serviceContent()) {
        message.sc = content->iServiceCode;
        message.tp = ServiceMsgContent::kArticles;
        message.t = content->title;
        message.c = content->content;
        message.img = content->img;
        message.hlk = content->hlink;
        message.plk = content->plink;
        message.mlk = content->mlink;
    }
    return message;
}
