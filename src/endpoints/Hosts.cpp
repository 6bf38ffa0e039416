#include "endpoints/Hosts.h"

#include "BuildSettings.h"

using namespace BuildSettings;

namespace endpoints {

constexpr Literals kAdminConsole{HOST_ADMIN_CONSOLE_PRD, HOST_ADMIN_CONSOLE_SIT, HOST_ADMIN_CONSOLE_PRE,
                                 HOST_ADMIN_CONSOLE_PRE};
constexpr Literals kBeacon{HOST_BEACON_PRD, HOST_BEACON_PREXG, HOST_BEACON_PRE, HOST_BEACON_PREXG};
constexpr Literals kCalendar{HOST_CALENDAR_PRD, HOST_CALENDAR_SIT, HOST_CALENDAR_PRE, HOST_CALENDAR_PRE};
constexpr Literals kClientWeb{HOST_CLIENT_WEB_PRD, HOST_CLIENT_WEB_SIT, HOST_CLIENT_WEB_PRE, HOST_CLIENT_WEB_PREXG};
constexpr Literals kCustomerService{HOST_CUSTOMER_SERVICE_PRD, HOST_CUSTOMER_SERVICE_SIT, HOST_CUSTOMER_SERVICE_PRE,
                                    HOST_CUSTOMER_SERVICE_PREXG};
constexpr Literals kDesignTool{HOST_DESIGN_TOOL_PRD, HOST_DESIGN_TOOL_SIT, HOST_DESIGN_TOOL_PRE,
                               HOST_DESIGN_TOOL_PREXG};
constexpr Literals kFaceRecognition{HOST_FACE_RECOGNITION_PRD, HOST_FACE_RECOGNITION_SIT, HOST_FACE_RECOGNITION_PRE,
                                    HOST_FACE_RECOGNITION_PREXG};
constexpr Literals kHonorSite{HOST_HONOR_SITE_PRD, HOST_HONOR_SITE_SIT, HOST_HONOR_SITE_PREXG, HOST_HONOR_SITE_PREXG};
constexpr Literals kMail{HOST_MAIL_PRD, HOST_MAIL_SIT, HOST_MAIL_PRE, HOST_MAIL_PRE};
constexpr Literals kMessaging{HOST_MESSAGING_PRD, HOST_MESSAGING_SIT, HOST_MESSAGING_PRE, HOST_MESSAGING_PREXG};
constexpr Literals kMobilePassport{HOST_MOBILE_PASSPORT_PRD, HOST_MOBILE_PASSPORT_SIT, HOST_MOBILE_PASSPORT_PRE,
                                   HOST_MOBILE_PASSPORT_PREXG};
constexpr Literals kMonitoring{HOST_MONITORING_PRD, HOST_MONITORING_SIT, HOST_MONITORING_PRE, HOST_MONITORING_PREXG};
constexpr Literals kOaSite{HOST_OA_SITE_PRD, HOST_OA_SITE_PRD, HOST_OA_SITE_PRD, HOST_OA_SITE_PRD};
constexpr Literals kObjectStorage{HOST_OBJECT_STORAGE_PRD, HOST_OBJECT_STORAGE_TEST, HOST_OBJECT_STORAGE_TEST,
                                  HOST_OBJECT_STORAGE_TEST};
constexpr Literals kPassport{HOST_PASSPORT_PRD, HOST_PASSPORT_SIT, HOST_PASSPORT_PRE, HOST_PASSPORT_PREXG};
constexpr Literals kPortal{HOST_PORTAL_PRD, HOST_PORTAL_SIT, HOST_PORTAL_PRE, HOST_PORTAL_PRE};
constexpr Literals kPortalAdmin{HOST_PORTAL_ADMIN_PRD, HOST_PORTAL_ADMIN_SIT, HOST_PORTAL_ADMIN_PRE,
                                HOST_PORTAL_ADMIN_PRE};
constexpr Literals kScreenShare{HOST_SCREEN_SHARE_PRD, HOST_SCREEN_SHARE_SIT, HOST_SCREEN_SHARE_PRE,
                                HOST_SCREEN_SHARE_PREXG};
constexpr Literals kSso{HOST_SSO_PRD, HOST_SSO_SIT, HOST_SSO_PRE, HOST_SSO_PREXG};
constexpr Literals kVerifyCode{HOST_VERIFY_CODE_PRD, HOST_VERIFY_CODE_TEST, HOST_VERIFY_CODE_TEST,
                               HOST_VERIFY_CODE_TEST};
constexpr Literals kWorkbenchAdmin{HOST_WORKBENCH_ADMIN_PRD, HOST_WORKBENCH_ADMIN_SIT, HOST_WORKBENCH_ADMIN_PRE,
                                   HOST_WORKBENCH_ADMIN_PREXG};
constexpr Literals kWorkPlatform{HOST_WORK_PLATFORM_PRD, HOST_WORK_PLATFORM_SIT, HOST_WORK_PLATFORM_SIT,
                                 HOST_WORK_PLATFORM_SIT};

constexpr Literals kAdminConsoleOfOrgLogin{kAdminConsole.prd, kAdminConsole.sit, kAdminConsole.sit, kAdminConsole.sit};
constexpr Literals kClientWebOfPrd{kClientWeb.prd, kClientWeb.prd, kClientWeb.prd, kClientWeb.prd};
constexpr Literals kClientWebWithoutPrexg{kClientWeb.prd, kClientWeb.sit, kClientWeb.pre, kClientWeb.pre};
constexpr Literals kDesignToolWithoutPrexg{kDesignTool.prd, kDesignTool.sit, kDesignTool.pre, kDesignTool.pre};
constexpr Literals kObjectStorageOfPrd{kObjectStorage.prd, kObjectStorage.prd, kObjectStorage.prd, kObjectStorage.prd};
constexpr Literals kPassportOfDesignTool{kPassport.prd, kDesignTool.sit, kPassport.pre, kPassport.prexg};
constexpr Literals kPassportOfHonorSite{kPassport.prd, kPassport.sit, kPassport.prexg, kPassport.prexg};
constexpr Literals kPassportOfWorkPlatform{kPassport.prd, kPassport.sit, kPassport.sit, kPassport.sit};
constexpr Literals kSamplingBeacon{kBeacon.prd, kBeacon.sit, HOST_SAMPLING_BEACON_PRE, HOST_SAMPLING_BEACON_PREXG};
constexpr Literals kSsoOfWorkPlatform{kSso.prd, kSso.sit, kSso.sit, kSso.sit};
constexpr Literals kSsoWithoutSit{kSso.prd, kSso.pre, kSso.pre, kSso.prexg};

} // namespace endpoints
