#pragma once

/// What the facade needs of the analytics library QVStatistic. A string is valid only during the call. Of the results
/// only two are interpreted: qvSetEnviroment and qvInit answer 0 for success.
extern "C" {

int qvSetEnviroment(const char* environment, const char* encoding);
int qvInit(const char* applicationKey, const char* reserved);
int qvExit();
int qvIsTrustUpLoad();

int qvStartReport(const char* s1, const char* s2);
int qvEndReport(const char* s1);
int qvVisitReport(const char* s1, const char* s2, const char* s3);
int qvClickReport(const char* s1, const char* s2, const char* s3, const char* s4, const char* s5);
int qvPlayReport(const char* s1, const char* s2);
int qvRealTimePlayReport(const char* s1, const char* s2);
int qvLoginReport(const char* s1, const char* s2, const char* s3, const char* s4);
}
