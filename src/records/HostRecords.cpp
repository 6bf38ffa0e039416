#include "records/HostRecords.h"

void OrderedTreeNode::addChild(const OrderedTreeNode& child)
{
    childrenByOrder.insert(child.order, child);
    children = childrenByOrder.values();
}

int PresenceData::effectiveShowType() const
{
    const int shown = firstShowType != ShowNone ? firstShowType : secondShowType;
    return shown == ShowType1 || shown == ShowType2 ? shown : ShowNone;
}
