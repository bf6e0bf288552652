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

}  // namespace platform
