#pragma once

#include "records/AckedMsgData.h"

using DingCreaterCountData = CreaterCountData;

/// A ding message: a row of dingmsginfo.
struct DingMsgData : AckedMsgData
{
};
