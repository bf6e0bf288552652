#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace server {

class Api;

/// Where the backend answers HTTP, or HTTPS when it has a certificate.
struct HttpEndpoint {
    std::string host = "127.0.0.1";
    /// 0 asks for a free port.
    int port = 0;
    std::filesystem::path certificate, privateKey;
};

/// The figures that keep slow and greedy clients from holding the listener; the defaults suit a backend that serves
/// one game on its own machine.
struct ConnectionLimits {
    /// Open connections at once, and from one address (an IPv6 network of 64 bits counts as one).
    int total = 512, perAddress = 512;
    /// The whole request, head and body, must arrive within this; the whole answer must leave within the other.
    int readSeconds = 10, writeSeconds = 30;
};

/// What a backend shared by players on other machines allows one address: a few players behind it never meet that.
constexpr ConnectionLimits SharedConnections{.perAddress = 32};

/// Hands each connection's one request to the API, on a thread of its own that no client holds past its deadlines. When
/// a new connection would pass a limit, the oldest connection in its scope that is still waiting for its request gives
/// way, so that slow clients only push one another out; with none waiting, the new one is closed unanswered.
class HttpListener {
public:
    /// Throws when it cannot listen.
    HttpListener(const Api& api, const HttpEndpoint& endpoint, ConnectionLimits limits = {});
    ~HttpListener();

    /// The base address, ending in a slash.
    const std::string& Url() const { return url; }

private:
    struct Open {
        std::thread thread;
        std::string address;
        std::chrono::steady_clock::time_point since;
        bool waiting = true;
    };

    void AcceptUntilStopped();
    void Accept();
    /// Ends the oldest waiting connection, from `address` alone unless it is empty; false when none waits.
    bool GiveWay(const std::string& address);
    void Serve(int socket, const std::string& address);
    void JoinFinished();

    const Api& api;
    const ConnectionLimits limits;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> tls;
    int listening = -1, wake = -1;
    std::string url;

    std::mutex mutex;
    /// By socket.
    std::map<int, Open> open;
    std::map<std::string, int> perAddress;
    std::vector<std::thread> finished;
    std::thread acceptor;
};

}  // namespace server
