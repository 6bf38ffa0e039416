#include "context/CommonFun.h"
#include "records/AgentData.h"
#include "records/CApplicationDataNew.h"
#include "records/CSChannelData.h"
#include "records/CServiceNumData.h"
#include "records/DefaultPictures.h"
#include "records/FriendData.h"
#include "records/MucMemberData.h"

namespace {

QString iconPathOr(const QString& defaultPath, const QString& name)
{
    return name.isEmpty() || name == defaultPath ? defaultPath : CommonFun::getAvatarPath(name);
}

} // namespace

void VcardInfo::setHeadImage(const QString& name)
{
    photoname = name.isEmpty() ? kDefaultHeadImage : name;
    localHeadImage = photoname == kDefaultServiceHeadImage ? photoname : CommonFun::getAvatarPath(photoname);
}

void MucMemberData::setHeadImage(const QString& name)
{
    photoname = name.isEmpty() ? kDefaultHeadImage : name;
    headImagePath = CommonFun::getAvatarPath(photoname);
}

void AgentData::setIcon(const QString& icon)
{
    iconName = icon;
    iconPath = customerIconPath(icon);
}

QString customerIconPath(const QString& name)
{
    return iconPathOr(kDefaultCustomerIcon, name);
}

void CServiceNumData::setIcon(const QString& iconName)
{
    icon = iconName;
    iconPath = iconPathOr(kDefaultServiceHeadImage, iconName);
}

void CApplicationDataNew::setIcon(const QString& iconName)
{
    icon = iconName;
    iconPath = iconPathOr(kDefaultApplicationIcon, iconName);
}
