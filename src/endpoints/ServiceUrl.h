#pragma once

#include <QString>

/// The addresses of the web services. Every getter answers for the environment that the context names at the moment of
/// the call, and for PRD while there is no context or the environment is unknown. Any thread may call them.
namespace ServiceUrl {

// One getter for each row of UrlList.h. None answers an empty text.
#define VELMORA_URL(getter, ...) QString getter();
#define VELMORA_URL_IGNORING_ARGUMENT(getter, ...) QString getter(QString ignored);
#include "endpoints/UrlList.h"

// Second names of seven of them.
// clang-format off
inline QString getCloudGetDownloadUrlUrl2() { return getCloudGetDownloadUrlUrl(); }
inline QString getCloudGetFileListUrl2() { return getCloudGetFileListUrl(); }
inline QString getCloudGetFileListByTypeUrl2() { return getCloudGetFileListByTypeUrl(); }
inline QString getCloudSearchUrl2() { return getCloudSearchUrl(); }
inline QString getIappSubAppUrl2() { return getIappSubAppUrl(); }
inline QString getIappUnsubAppUrl2() { return getIappUnsubAppUrl(); }
inline QString getPassportLoginUrl2() { return getPassportLoginUrl(); }
// clang-format on

/// The address of a live or meeting action such as "LIVE_CREATE_ROOM"; empty unless the key is exactly one of those in
/// LiveMeetingUrls.cpp.
QString getLiveMeetingUrl(QString key);

/// A bare host name, without scheme or port.
QString getScreenShareHost();
qint64 getScreenSharePort();
int getAppServerPort();
QString getOauthClientId();

/// The file names of the client's plug-ins on Windows, joined by commas. Fixed when the library is built.
QString getWinPluginList();

} // namespace ServiceUrl
