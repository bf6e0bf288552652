#pragma once

#include "server/api.h"
#include "server/http_listener.h"
#include "server/realtime/realtime_listener.h"
#include "server/store.h"

namespace server {

/// How to run a backend; the defaults suit one inside the game's process.
struct BackendOptions {
    std::filesystem::path dataFolder;
    Seed seed;
    std::string gameId, applicationKey;
    TimeSource now;
    HttpEndpoint http;
    ConnectionLimits connections;
    /// Where each request answered is logged; nowhere when null.
    std::FILE* accessLog = nullptr;
    SignUpAllowance signUps;
    /// Makes what the backend draws, such as new players' names, the same from run to run.
    std::optional<uint64_t> drawSeed;
    std::string realtimeHost = "127.0.0.1";
    int tcpPort = 0, udpPort = 0;
    RealtimeLimits realtimeLimits;
};

/// The whole backend: it listens from construction to destruction.
class LocalBackend {
public:
    explicit LocalBackend(BackendOptions options)
        : store(options.dataFolder, std::move(options.seed), std::move(options.now), options.signUps, options.drawSeed),
          api(store, options.gameId),
          http(api, options.http, options.connections, options.accessLog),
          realtime(store, options.applicationKey, options.realtimeHost, options.tcpPort, options.udpPort,
                   options.realtimeLimits) {}

    const std::string& Url() const { return http.Url(); }
    int TcpPort() const { return realtime.TcpPort(); }
    int UdpPort() const { return realtime.UdpPort(); }

    /// Takes no more HTTP requests and lets those in flight be answered, for up to `grace`.
    void Drain(std::chrono::milliseconds grace) { http.Drain(grace); }

private:
    Store store;
    Api api;
    HttpListener http;
    RealtimeListener realtime;
};

}  // namespace server
