#pragma once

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

/// Hands each connection's one request to the API, on a thread of its own that no client holds past its deadlines.
class HttpListener {
public:
    /// Throws when it cannot listen.
    HttpListener(const Api& api, const HttpEndpoint& endpoint, ConnectionLimits limits = {});
    ~HttpListener();

    /// The base address, ending in a slash.
    const std::string& Url() const { return url; }

private:
    void AcceptUntilStopped();
    void Accept();
    void Serve(int socket, const std::string& address) const;
    void JoinFinished();

    const Api& api;
    const ConnectionLimits limits;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> tls;
    int listening = -1, wake = -1;
    std::string url;

    std::mutex mutex;
    /// By socket.
    std::map<int, std::thread> open;
    std::map<std::string, int> perAddress;
    std::vector<std::thread> finished;
    std::thread acceptor;
};

}  // namespace server
