#pragma once

#include "endpoints/Address.h"

// The paths that are not one fixed text.
namespace endpoints {

/// How the client names itself to the mobile passport.
inline constexpr char kOauthClientId[] = "im_01";

// Each of these sends the user through the passport into another web application. The address of the next step is
// nested in the query, percent-encoded once more at each level.
Texts workPlatformLoginPath();
/// Nothing in it is encoded.
Texts customerServicePlatformLoginPath();
Texts adminConsoleOrgLoginPath();
Texts adminConsoleLoginPath();
Texts honorSiteLoginPath();
/// Holds "%1" for the recipients' user ids. Its escapes are in lower case, and its target is encoded only once.
Texts mailComposeLoginPath();
Texts mailLoginPath();
Texts mobilePassportBindLoginPath();
/// Ends in an empty "sessionId". In SIT it is the design tool's page itself, without sign-in or query.
Texts designToolSendToLoginPath();

/// Holds "%1" for the room name and "%2" for the user ids. SIT has a double slash.
Texts newCalendarPath();
/// Empty, but "/" in SIT.
Texts designToolRootPath();
/// The port, the object and its signature.
Texts fixedObjectPath();
/// Ends in ".dos" in PRE and PREXG.
Texts meetingShareLinkPath();

} // namespace endpoints
