#include "records/FavoriteData.h"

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
