#pragma once

#include "records/DynamicPostData.h"

#include <json/value.h>

/// The "content" of a post among the favorites. Its address and its body are JSON documents carried as text.
Json::Value dynamicPostObject(const DynamicPostData& post);
