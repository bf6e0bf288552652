/*
 * Works out the backend's addresses once per run from the configuration, and lets one chosen
 * server address replace all four base URLs. The realtime host and ports come from the
 * configuration alone.
 */
#include "platform/network/endpoints.h"

#include "engine/data/value.h"
#include "engine/scene/application.h"
#include "platform/storage/config.h"

namespace platform {
namespace {

PerRun<Endpoints> current;

// An empty address stays empty rather than becoming a lone slash, so a caller can still tell that
// none is set.
std::string AsBase(const std::string& url) { return url.empty() || url.ends_with('/') ? url : url + '/'; }

std::string ConfiguredOr(std::string_view name, const std::string& fallback) {
    const std::string url = Config::Get(name);
    return url.empty() ? fallback : AsBase(url);
}

}  // namespace

Endpoints& Endpoints::Current() { return *current; }

// The other three addresses fall back on mainUrl, which works because mainUrl is declared, and so
// initialised, before them.
Endpoints::Endpoints()
    : mainUrl(ConfiguredOr("serverUrl", "")),
      dataUrl(ConfiguredOr("dataUrl", mainUrl)),
      notificationUrl(ConfiguredOr("notificationUrl", mainUrl)),
      contentUrl(ConfiguredOr("contentUrl", mainUrl)),
      realtimeHost(Config::Get("realtimeHost")),
      realtimeTcpPort(Value(Config::Get("realtimeTcpPort")).AsInt()),
      realtimeUdpPort(Value(Config::Get("realtimeUdpPort")).AsInt()) {
    if (const std::string& chosen = Application::Options().serverAddress; !chosen.empty()) UseOneHost(chosen);
}

std::string AddressUnder(const std::string& base, std::string_view path) { return AsBase(base).append(path); }

void Endpoints::UseOneHost(const std::string& url) { mainUrl = dataUrl = notificationUrl = contentUrl = AsBase(url); }

}  // namespace platform
