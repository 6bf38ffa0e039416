// Stands in for the analytics library where a deployment links none: every call succeeds and nothing is sent.
#include "platform/Analytics.h"

// clang-format off
int qvSetEnviroment(const char*, const char*) { return 0; }
int qvInit(const char*, const char*) { return 0; }
int qvExit() { return 0; }
int qvIsTrustUpLoad() { return 0; }
int qvStartReport(const char*, const char*) { return 0; }
int qvEndReport(const char*) { return 0; }
int qvVisitReport(const char*, const char*, const char*) { return 0; }
int qvClickReport(const char*, const char*, const char*, const char*, const char*) { return 0; }
int qvPlayReport(const char*, const char*) { return 0; }
int qvRealTimePlayReport(const char*, const char*) { return 0; }
int qvLoginReport(const char*, const char*, const char*, const char*) { return 0; }
// clang-format on
