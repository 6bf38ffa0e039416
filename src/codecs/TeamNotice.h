#pragma once

#include "records/ServiceMsgContent.h"

#include <json/value.h>

/// Reads the keys of the virtual-team notice that the message's tp names, "20" to "37", and composes its title, its
/// sentence and its link for the signed-in user. Answers false, and changes nothing, for any other tp.
bool readTeamNotice(ServiceMsgContent& message, const Json::Value& body);
