#include "context/CommonFun.h"
#include "records/AgentData.h"
#include "records/CSChannelData.h"
#include "records/DefaultPictures.h"
#include "records/FriendData.h"
#include "records/MucMemberData.h"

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
    return name.isEmpty() || name == kDefaultCustomerIcon ? kDefaultCustomerIcon : CommonFun::getAvatarPath(name);
}
