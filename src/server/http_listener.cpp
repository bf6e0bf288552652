#include "server/http_listener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <system_error>

#include "server/api.h"
#include "server/http_head.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t MaxHeadBytes = 16 << 10;
constexpr size_t MaxBodyBytes = 4 << 20;
constexpr size_t ReadChunkBytes = 16 << 10;
constexpr int Backlog = 512;

/// One accepted socket, plain or under TLS, whose every wait ends at a deadline.
class Connection {
public:
    Connection(int socket, ssl_ctx_st* tls) : socket(socket), secure(tls), ssl(tls ? SSL_new(tls) : nullptr) {
        if (ssl) SSL_set_fd(ssl, socket);
    }
    Connection(const Connection&) = delete;
    ~Connection() {
        if (ssl) SSL_free(ssl);
    }

    /// False also when TLS was asked for and could not be set up, so that such a connection is never served plain.
    bool Handshake(Clock::time_point deadline) {
        if (!secure) return true;
        return ssl && Retry(deadline, POLLIN, [this] { return SSL_accept(ssl); });
    }

    /// Some bytes, or none once the peer has closed, failed or let the deadline pass.
    size_t Read(char* into, size_t size, Clock::time_point deadline) {
        ssize_t got = 0;
        const bool read = Retry(deadline, POLLIN, [&] {
            got = ssl ? SSL_read(ssl, into, static_cast<int>(size)) : recv(socket, into, size, 0);
            return static_cast<int>(got);
        });
        return read ? static_cast<size_t>(got) : 0;
    }

    bool Write(std::string_view bytes, Clock::time_point deadline) {
        while (!bytes.empty()) {
            ssize_t sent = 0;
            const bool wrote = Retry(deadline, POLLOUT, [&] {
                sent = ssl ? SSL_write(ssl, bytes.data(), static_cast<int>(bytes.size()))
                           : send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                return static_cast<int>(sent);
            });
            if (!wrote) return false;
            bytes.remove_prefix(static_cast<size_t>(sent));
        }
        return true;
    }

private:
    /// Repeats a non-blocking attempt until it moves bytes (above 0), waiting for what TLS says it lacks, or else for
    /// `plain`.
    template <typename Attempt>
    bool Retry(Clock::time_point deadline, short plain, Attempt attempt) {
        for (;;) {
            const int result = attempt();
            if (result > 0) return true;
            short wanted = 0;
            if (ssl) {
                const int error = SSL_get_error(ssl, result);
                wanted = error == SSL_ERROR_WANT_READ ? POLLIN : error == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
                ERR_clear_error();
            } else if (result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                wanted = plain;
            }
            if (wanted == 0) return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd wait{socket, wanted, 0};
            if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) <= 0) return false;
        }
    }

    int socket;
    bool secure;
    SSL* ssl;
};

std::string_view StatusText(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Error";
    }
}

std::string Answer(const Reply& reply) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       reply.status, StatusText(reply.status), reply.contentType, reply.body.size(), reply.body);
}

/// Reads one request and works out its answer; none when the client gave up or ran out of time.
/// `arrived` runs once the request is all there.
std::optional<Reply> Exchange(Connection& connection, const Api& api, const std::string& address,
                              Clock::time_point deadline, const std::function<void()>& arrived) {
    if (!connection.Handshake(deadline)) return std::nullopt;
    std::string bytes;
    size_t headEnd = std::string::npos;
    char chunk[ReadChunkBytes];
    while ((headEnd = bytes.find("\r\n\r\n")) == std::string::npos) {
        if (bytes.size() > MaxHeadBytes) return ErrorReply(400, "The request is unreadable");
        const size_t got = connection.Read(chunk, sizeof chunk, deadline);
        if (got == 0) return std::nullopt;
        bytes.append(chunk, got);
    }
    std::optional<RequestHead> head = ParseHead(std::string_view(bytes).substr(0, headEnd + 2));
    if (!head) return ErrorReply(400, "The request is unreadable");
    head->request.address = address;
    // Only a POST has a body; anything else is answered without reading one.
    if (head->request.method != "POST") {
        arrived();
        return api.Handle(head->request);
    }
    if (head->multipart) return ErrorReply(400, "The body is unreadable or too large");
    if (head->chunked || !head->contentLength) return ErrorReply(411, "The body needs its length");
    if (*head->contentLength > MaxBodyBytes) return ErrorReply(413, "The body is unreadable or too large");

    std::string& body = head->request.body;
    body = bytes.substr(headEnd + 4);
    if (body.size() < *head->contentLength && head->expectsContinue &&
        !connection.Write("HTTP/1.1 100 Continue\r\n\r\n", deadline))
        return std::nullopt;
    while (body.size() < *head->contentLength) {
        const size_t got = connection.Read(chunk, std::min(sizeof chunk, *head->contentLength - body.size()), deadline);
        if (got == 0) return std::nullopt;
        body.append(chunk, got);
    }
    body.resize(*head->contentLength);
    arrived();
    return api.Handle(head->request);
}

/// The address that limits count under: IPv4 whole, IPv6 by its first 64 bits.
std::string AddressOf(const sockaddr_storage& peer) {
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
        return text;
    }
    in6_addr address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&address)) {
        inet_ntop(AF_INET, &address.s6_addr[12], text, sizeof text);
        return text;
    }
    std::memset(&address.s6_addr[8], 0, 8);
    inet_ntop(AF_INET6, &address, text, sizeof text);
    return std::string(text) + "/64";
}

void FreeTls(ssl_ctx_st* context) { SSL_CTX_free(context); }

ssl_ctx_st* MakeTls(const HttpEndpoint& endpoint) {
    if (endpoint.certificate.empty()) return nullptr;
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (!context || SSL_CTX_use_certificate_chain_file(context, endpoint.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, endpoint.privateKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context) != 1) {
        SSL_CTX_free(context);
        throw std::runtime_error("cannot use the certificate and its key");
    }
    return context;
}

/// A listening socket, or -1; the port it took goes to `port`.
int Listen(const HttpEndpoint& endpoint, int& port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    if (getaddrinfo(endpoint.host.c_str(), std::to_string(endpoint.port).c_str(), &hints, &found) != 0) return -1;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(found, freeaddrinfo);
    for (const addrinfo* each = found; each; each = each->ai_next) {
        const int socket = ::socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
        if (socket < 0) continue;
        // Not SO_REUSEPORT, which would let two backends share a port unnoticed.
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_storage bound{};
        socklen_t size = sizeof bound;
        if (bind(socket, each->ai_addr, each->ai_addrlen) == 0 && listen(socket, Backlog) == 0 &&
            getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size) == 0) {
            port = ntohs(bound.ss_family == AF_INET ? reinterpret_cast<sockaddr_in&>(bound).sin_port
                                                    : reinterpret_cast<sockaddr_in6&>(bound).sin6_port);
            return socket;
        }
        close(socket);
    }
    return -1;
}

}  // namespace

HttpListener::HttpListener(const Api& api, const HttpEndpoint& endpoint, ConnectionLimits limits)
    : api(api), limits(limits), tls(MakeTls(endpoint), FreeTls) {
    int port = 0;
    listening = Listen(endpoint, port);
    if (listening < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", endpoint.host, endpoint.port));
    wake = eventfd(0, EFD_CLOEXEC);
    if (wake < 0) {
        close(listening);
        throw std::system_error(errno, std::generic_category(), "cannot make the listener's wake-up");
    }
    url = fmt::format("{}://{}:{}/", tls ? "https" : "http", endpoint.host, port);
    acceptor = std::thread([this] { AcceptUntilStopped(); });
}

HttpListener::~HttpListener() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t woken = write(wake, &one, sizeof one);
    acceptor.join();
    {
        const std::lock_guard lock(mutex);
        for (const auto& [socket, connection] : open) shutdown(socket, SHUT_RDWR);
    }
    // A connection ends within its deadlines, or at once now that its socket is shut.
    for (;;) {
        std::unique_lock lock(mutex);
        JoinFinished();
        if (open.empty()) break;
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    close(listening);
    close(wake);
}

void HttpListener::AcceptUntilStopped() {
    for (;;) {
        pollfd waits[] = {{listening, POLLIN, 0}, {wake, POLLIN, 0}};
        poll(waits, 2, 1000);
        if (waits[1].revents) return;
        if (waits[0].revents) Accept();
        const std::lock_guard lock(mutex);
        JoinFinished();
    }
}

void HttpListener::Accept() {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    const int socket = accept4(listening, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (socket < 0) {
        // Out of descriptors the listening socket stays readable; waiting a little keeps the acceptor from spinning.
        if (errno == EMFILE || errno == ENFILE) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return;
    }
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    std::string address = AddressOf(peer);

    const std::lock_guard lock(mutex);
    int& fromThere = perAddress[address];
    const bool crowded = fromThere >= limits.perAddress;
    if ((crowded || std::ssize(open) >= limits.total) && !GiveWay(crowded ? address : std::string())) {
        if (fromThere == 0) perAddress.erase(address);
        close(socket);
        return;
    }
    ++fromThere;
    // The thread waits for the lock before it ends, so it is in the table first.
    const auto leave = [this, address, socket] {
        if (--perAddress[address] == 0) perAddress.erase(address);
        close(socket);
    };
    try {
        std::thread thread([this, socket, address, leave] {
            Serve(socket, address);
            const std::lock_guard ending(mutex);
            finished.push_back(std::move(open.at(socket).thread));
            open.erase(socket);
            leave();
        });
        open.emplace(socket, Open{std::move(thread), address, Clock::now()});
    } catch (const std::system_error&) {
        // Out of threads: this one goes unanswered, as past the limits.
        leave();
    }
}

bool HttpListener::GiveWay(const std::string& address) {
    Open* oldest = nullptr;
    int oldestSocket = -1;
    for (auto& [socket, connection] : open)
        if (connection.waiting && (address.empty() || connection.address == address) &&
            (!oldest || connection.since < oldest->since)) {
            oldest = &connection;
            oldestSocket = socket;
        }
    if (!oldest) return false;
    // It still counts until its thread has seen the socket shut, which is at once.
    oldest->waiting = false;
    shutdown(oldestSocket, SHUT_RDWR);
    return true;
}

void HttpListener::JoinFinished() {
    for (std::thread& thread : finished) thread.join();
    finished.clear();
}

void HttpListener::Serve(int socket, const std::string& address) {
    Connection connection(socket, tls.get());
    const auto arrived = [this, socket] {
        const std::lock_guard lock(mutex);
        open.at(socket).waiting = false;
    };
    const std::optional<Reply> reply =
        Exchange(connection, api, address, Clock::now() + std::chrono::seconds(limits.readSeconds), arrived);
    if (reply) connection.Write(Answer(*reply), Clock::now() + std::chrono::seconds(limits.writeSeconds));
    shutdown(socket, SHUT_RDWR);
}

}  // namespace server
