#include "records/MucData.h"

#include <tuple>

bool MucData::sameContent(const MucData& a, const MucData& b)
{
    const auto content = [](const MucData& room) {
        return std::tie(room.roomName, room.effectiveManager(), room.classify, room.memberCount, room.headImage,
                        room.createTime, room.ownerJid, room.localText2, room.isOpenBarCode, room.isOpenJoinValidate,
                        room.isAutoRelease, room.isOpenWaterMark, room.isInnerMuc, room.maxUsers, room.isChatDisable,
                        room.subOwners, room.isnumsearchable, room.roomnumber, room.isOwnerAtAll, room.largeRoomType,
                        room.roomRemarks);
    };
    return content(a) == content(b);
}
