#include "records/MucMemberData.h"

QString MucMemberData::showName(bool useRoomSignature) const
{
    if (!mysetname.isEmpty())
        return mysetname;
    if (useRoomSignature && !mucsignature.isEmpty())
        return mucsignature;
    if (!nickname.isEmpty())
        return nickname;
    return accountno.isEmpty() ? memberJid : accountno;
}

QString MucMemberData::showNamePinyin(bool useRoomSignature) const
{
    if (!mysetname.isEmpty() && !extension2.isEmpty())
        return extension2;
    if (useRoomSignature && !mucsignature.isEmpty() && !mucsignaturePY.isEmpty())
        return mucsignaturePY;
    if (!nickname.isEmpty() && !namePY.isEmpty())
        return namePY;
    return accountno.isEmpty() ? memberJid : accountno;
}
