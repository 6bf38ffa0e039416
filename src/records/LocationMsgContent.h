#pragma once

#include <QString>

/// A point on a map.
struct LocationMsgContent
{
    enum MapType : int { BaiduMaps, Amap };

    double la = 0; ///< The latitude.
    double lo = 0; ///< The longitude.
    QString ad;    ///< The address.
    int mapType = BaiduMaps;

    /// False when the text is not JSON. A value of the wrong type throws Json::LogicError, and the fields before it
    /// stay assigned.
    bool fromJson(const QString& text);
    /// A coordinate that is not finite is written as null, which reads back as 0.
    QString toJson() const;

    /// The chat view's link to the marker page of the map service; empty for an unknown one. The caller replaces @X@
    /// (the latitude), @Y@ (the longitude), @TITLE@ and @CONTENT@.
    static QString mapLinkTemplateFor(int mapType);
    QString mapLinkTemplate() const { return mapLinkTemplateFor(mapType); }
};
