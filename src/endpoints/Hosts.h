#pragma once

#include "endpoints/Address.h"

namespace endpoints {

// The hosts of each service role, from the build settings. They are constant data, and so are there before any code
// runs.
extern const Literals kAdminConsole;
extern const Literals kBeacon;
extern const Literals kCalendar;
extern const Literals kClientWeb;
extern const Literals kCustomerService;
extern const Literals kDesignTool;
extern const Literals kFaceRecognition;
extern const Literals kHonorSite;
extern const Literals kMail;
extern const Literals kMessaging;
extern const Literals kMobilePassport;
extern const Literals kMonitoring;
extern const Literals kOaSite;
extern const Literals kObjectStorage;
extern const Literals kPassport;
extern const Literals kPortal;
extern const Literals kPortalAdmin;
extern const Literals kScreenShare;
extern const Literals kSso;
extern const Literals kVerifyCode;
extern const Literals kWorkbenchAdmin;
extern const Literals kWorkPlatform;

// The hosts of the endpoints that depart from their role, mostly by borrowing another environment's.
extern const Literals kAdminConsoleOfOrgLogin;
extern const Literals kClientWebOfPrd;
extern const Literals kClientWebWithoutPrexg;
extern const Literals kDesignToolWithoutPrexg;
extern const Literals kObjectStorageOfPrd;
extern const Literals kPassportOfDesignTool;
extern const Literals kPassportOfHonorSite;
extern const Literals kPassportOfWorkPlatform;
extern const Literals kSamplingBeacon;
extern const Literals kSsoOfWorkPlatform;
extern const Literals kSsoWithoutSit;

} // namespace endpoints
