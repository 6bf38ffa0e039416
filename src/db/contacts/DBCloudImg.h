#pragma once

#include <QString>

/// The versions of the signed-in user's two sets of emoticon images. A save only inserts and an update never does; a
/// failure of either is logged. A version reads as "-1" while it is absent or empty.
class DBCloudImg
{
public:
    static void saveCloudImgVersion(const QString& strVersion);
    static void updateCloudImgVersion(const QString& strVersion);
    static QString getCloudImgVersion();

    static void savePromotionImgVersion(const QString& strVersion);
    static void updatePromotionImgVersion(const QString& strVersion);
    static QString getPromotionImgVersion();
};
