// A location message, and the links that open it on a map.
#include "BuildSettings.h"
#include "json/Document.h"
#include "json/Fields.h"
#include "records/LocationMsgContent.h"

namespace {

// Reading and writing share this key table, so a key added here takes effect in both directions.
// Its entries point into the passed object, which must therefore outlive the table.
json::Fields fieldsOf(LocationMsgContent& place)
{
    return {{"la", &place.la}, {"lo", &place.lo}, {"ad", &place.ad}, {"mapType", &place.mapType}};
}

QString markerLink(const QString& scheme, const QString& host, const QString& query)
{
    // The whole map address, scheme included, is nested behind the prefix. The query is appended
    // as it is, without any encoding.
    return "web://urllink//" + scheme + "://" + host + "/marker?" + query;
}

} // namespace

bool LocationMsgContent::fromJson(const QString& text)
{
    return json::parseAndRead(text, fieldsOf(*this));
}

QString LocationMsgContent::toJson() const
{
    return json::compact(json::object(*this, fieldsOf));
}

// The marks between @ signs are left for the caller to fill in. The two services take the
// coordinates in opposite order: with X=1 and Y=2 the first gets location=1,2 and the second
// position=2,1.
QString LocationMsgContent::mapLinkTemplateFor(int mapType)
{
    switch (mapType) {
    case BaiduMaps:
        return markerLink("http", BuildSettings::BAIDU_MAPS_HOST,
                          "location=@X@,@Y@&title=@TITLE@&content=@CONTENT@&output=html");
    case Amap:
        return markerLink("https", BuildSettings::AMAP_HOST,
                          "position=@Y@,@X@&name=@TITLE@&src=mypage&coordinate=gaode&callnative=0");
    default:
        // An unknown map type gives an empty template.
        return {};
    }
}
