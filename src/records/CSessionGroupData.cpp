#include "records/CSessionGroupData.h"

#include <algorithm>

void CSessionGroupData::setName(const QString& name)
{
    sessionGroupName = name;
    sessionGroupName.remove('\n');
}

QString CSessionGroupData::getName()
{
    sessionGroupName.remove('\n');
    return sessionGroupName.isEmpty() ? QStringLiteral("会话分组") : sessionGroupName;
}

bool CSessionGroupData::operator==(const CSessionGroupData& other) const
{
    return sessionGroupId == other.sessionGroupId && sessionGroupName == other.sessionGroupName &&
           isTop == other.isTop && IconType == other.IconType && sessionJidList.size() == other.sessionJidList.size() &&
           std::all_of(other.sessionJidList.begin(), other.sessionJidList.end(),
                       [this](const QString& jid) { return sessionJidList.contains(jid); });
}
