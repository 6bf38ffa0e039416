#include "endpoints/ServiceUrl.h"

#include "endpoints/Hosts.h"
#include "endpoints/Paths.h"

#include <vector>

using namespace endpoints;

namespace {

constexpr int kAppServerPort = 80;
constexpr PerEnvironment<int> kScreenSharePort{80, 80, 9998, 9998};

/// The position of each getter's row in kAddresses.
enum class Row {
#define VELMORA_URL(getter, ...) getter,
#include "endpoints/UrlList.h"
};

constexpr Address kAddresses[] = {
#define VELMORA_URL(getter, schemes, hosts, path) {schemes, hosts, path},
#include "endpoints/UrlList.h"
};

std::vector<Texts> buildUrls()
{
    std::vector<Texts> urls;
    urls.reserve(std::size(kAddresses));
    for (const Address& address : kAddresses)
        urls.push_back(urlsOf(address));
    return urls;
}

QString currentUrl(Row row)
{
    static const auto& urls = *new std::vector<Texts>(buildUrls());
    return urls[static_cast<size_t>(row)].current();
}

} // namespace

// clang-format off
#define VELMORA_URL(getter, ...) QString ServiceUrl::getter() { return currentUrl(Row::getter); }
#define VELMORA_URL_IGNORING_ARGUMENT(getter, ...) QString ServiceUrl::getter(QString) { return currentUrl(Row::getter); }
#include "endpoints/UrlList.h"
// clang-format on

QString ServiceUrl::getScreenShareHost()
{
    static const auto& hosts = *new Texts(kScreenShare);
    return hosts.current();
}

qint64 ServiceUrl::getScreenSharePort()
{
    return kScreenSharePort.current();
}

int ServiceUrl::getAppServerPort()
{
    return kAppServerPort;
}

QString ServiceUrl::getOauthClientId()
{
    static const auto& clientId = *new QString(kOauthClientId);
    return clientId;
}
