#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace server {

class Api;
class HttpServer;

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
    /// Open connections at once, and from one address (an IPv6 network of 64 bits counts as one). Past the first, a
    /// connection that waits only for its client to take an answer, or else an idle one, gives a newcomer its slot;
    /// past the second, or with none of them, a newcomer is still told 503 with Retry-After.
    int total = 4096, perAddress = 512;
    /// A new connection's first head must arrive whole within `headSeconds`, as must every later one from its first
    /// byte; then every few seconds of a body must bring `bodyBytesPerSecond` for each of them, or the rest of it.
    int headSeconds = 10, bodyBytesPerSecond = 4096;
    /// The bodies being read, as their bytes arrive, and the answers being written, with what the kernel holds of them
    /// until the client has taken them, for the whole listener at once, of which one address or account holds only a
    /// part: past it a request is answered 503 with Retry-After rather than read on, or in place of its answer. A small
    /// request always fits.
    int heldMiB = 256;
    /// A kept connection waits this long for its next request; a connection whose client takes none of its answer for
    /// `writeSeconds` is reset, however long the whole takes.
    int idleSeconds = 30, writeSeconds = 30;
    /// Threads that move bytes (0: one for every two of the machine's processor threads, 2 to 16), and threads that
    /// run the operations, at most half of them for one account, or one address without a token; as many again run
    /// the reads (GET and HEAD).
    int ioThreads = 2, workers = 4;
};

/// What a backend shared by players on other machines allows one address, where a few players behind it never meet
/// that; its threads that move bytes, which also make the TLS handshakes, are as many as the machine has.
constexpr ConnectionLimits SharedConnections{.perAddress = 32, .ioThreads = 0};

/// Serves the API over HTTP/1.1 with kept connections, each request read and answered within its deadlines. When every
/// slot is taken, a newcomer takes the place of the connection whose client has taken none of its answer for longest,
/// or else of the one idle longest (between requests, or with no whole head yet); past its address's share, or with
/// none of them, it is answered 503.
class HttpListener {
public:
    /// Throws when it cannot listen. With `accessLog`, writes one line there for each request answered.
    HttpListener(const Api& api, const HttpEndpoint& endpoint, ConnectionLimits limits = {},
                 std::FILE* accessLog = nullptr);
    ~HttpListener();

    /// The base address, ending in a slash.
    const std::string& Url() const;

    /// Takes no more connections and lets the requests in flight be answered, for up to `grace`; then it ends them
    /// all, kept connections between requests at once.
    void Drain(std::chrono::milliseconds grace);

private:
    std::unique_ptr<HttpServer> server;
};

}  // namespace server
