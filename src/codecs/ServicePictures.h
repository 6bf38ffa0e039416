#pragma once

#include "json/Fields.h"
#include "json/Lenient.h"
#include "records/ImageMsgContent.h"

#include <QList>

// The "imgs" of a service account's picture message, which the favorites keep in the same form.

/// A picture's kind is read from "type" but written as "tp".
inline json::Fields servicePictureFields(ImageMsgContent& picture)
{
    return {{"id", &picture.id},
            {"fid", &picture.fid},
            {"sz", &picture.sz},
            {"w", &picture.w},
            {"h", &picture.h},
            {"type", &picture.tp, json::ReadOnly},
            {"tp", &picture.tp, json::WriteOnly}};
}

inline QList<ImageMsgContent> readServicePictures(const Json::Value& body)
{
    QList<ImageMsgContent> pictures;
    for (const Json::Value& element : json::elementsOrNone(json::member(body, "imgs"))) {
        ImageMsgContent picture;
        json::readLeniently(element, servicePictureFields(picture));
        pictures.append(picture);
    }
    return pictures;
}
