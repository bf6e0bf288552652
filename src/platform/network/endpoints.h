#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// Where this run's backend is; each base address ends in a slash.
struct Endpoints {
    /// From --server, else from the configuration; the main address is empty until the local backend has started.
    static Endpoints& Current();

    Endpoints();
    void UseOneHost(const std::string& url);

    std::string mainUrl, dataUrl, notificationUrl, contentUrl;
    std::string realtimeHost;
    int32_t realtimeTcpPort, realtimeUdpPort;
};

/// The address of `path` under a base address, which counts as a folder whether or not it ends in a slash, so that
/// the path can never run on into the base's host or port.
std::string AddressUnder(const std::string& base, std::string_view path);

}  // namespace platform
