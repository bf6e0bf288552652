/*
 * Talks to a server on the loopback interface over plain sockets, from a source address that the
 * caller picks, so that one machine can appear as many clients. A connection owns its descriptor,
 * with -1 for none, and its reads share one deadline across their waits rather than starting the
 * limit anew with each chunk. `AskOverLoopback` strings these together for one request, and
 * answers with an empty result where connecting, sending or reading the head fails.
 */
#include "support/loopback_client.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(const std::string& address, int port) {
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, address.c_str(), &place.sin_addr) != 1)
        throw std::runtime_error("not an address: " + address);
    return place;
}

/// At least one look, however late.
int MillisecondsUntil(Clock::time_point deadline) {
    return static_cast<int>(
        std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
}

}  // namespace

LoopbackConnection::LoopbackConnection(const std::string& from, int port, int receiveBuffer)
    : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in source = Loopback(from, 0), target = Loopback("127.0.0.1", port);
    // Set before connecting, as the size has a part in the window agreed in the handshake.
    if (socket >= 0 && receiveBuffer > 0)
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // here.
        if (socket >= 0) close(socket);
        throw std::runtime_error(fmt::format("cannot connect from {} to port {}", from, port));
    }
}

LoopbackConnection::LoopbackConnection(LoopbackConnection&& other) noexcept : socket(std::exchange(other.socket, -1)) {}

LoopbackConnection::~LoopbackConnection() {
    if (socket >= 0) close(socket);
}

void LoopbackConnection::Reset() {
    // Lingering for zero seconds makes `close` drop unsent data and send a reset instead of the
    // usual end.
    const linger abort{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close(std::exchange(socket, -1));
}

bool LoopbackConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // `send` may take a part of the bytes, hence the loop; without `MSG_NOSIGNAL` a peer that
        // has closed could end the process with SIGPIPE.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

std::string LoopbackConnection::ReadToEnd(std::chrono::milliseconds limit) { return Read(std::string::npos, limit); }

std::string LoopbackConnection::Read(size_t bytes, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    std::string received;
    char chunk[16384];
    while (received.size() < bytes) {
        pollfd wait{socket, POLLIN, 0};
        // A timeout, an error and the peer's end all return what has come so far, so a short
        // result does not say which it was.
        if (poll(&wait, 1, MillisecondsUntil(deadline)) <= 0) return received;
        const ssize_t got = recv(socket, chunk, std::min(sizeof chunk, bytes - received.size()), 0);
        if (got <= 0) return received;
        received.append(chunk, static_cast<size_t>(got));
    }
    return received;
}

std::string LoopbackConnection::ReadAnswer(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    std::string received;
    char chunk[16384];
    for (;;) {
        const size_t headEnd = received.find("\r\n\r\n");
        if (headEnd != std::string::npos) {
            std::string head = received.substr(0, headEnd);
            std::transform(head.begin(), head.end(), head.begin(), [](char c) { return std::tolower(c); });
            // The head is in lower case here, so any spelling of the name matches, and 17 is the
            // length of the text looked for. With a head of 100 bytes and a length of 20 the
            // answer is whole at 124; without a length it ends with the head.
            const size_t length = head.find("\r\ncontent-length:");
            if (length == std::string::npos || received.size() >= headEnd + 4 + std::stoull(head.substr(length + 17)))
                return received;
        }
        pollfd wait{socket, POLLIN, 0};
        if (poll(&wait, 1, MillisecondsUntil(deadline)) <= 0) return received;
        const ssize_t got = recv(socket, chunk, sizeof chunk, 0);
        if (got <= 0) return received;
        received.append(chunk, static_cast<size_t>(got));
    }
}

bool LoopbackConnection::ClosedWithin(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    char chunk[256];
    for (;;) {
        pollfd wait{socket, POLLIN, 0};
        if (poll(&wait, 1, MillisecondsUntil(deadline)) <= 0) return false;
        // What arrives is thrown away, since the end shows only after the data ahead of it has
        // been read.
        if (recv(socket, chunk, sizeof chunk, 0) <= 0) return true;
    }
}

// Leaves waiting data unread, unlike `ClosedWithin`: `POLLRDHUP` reports the peer's end even with
// bytes ahead of it.
bool LoopbackConnection::EndedWithin(std::chrono::milliseconds limit) {
    pollfd wait{socket, POLLRDHUP, 0};
    return poll(&wait, 1, static_cast<int>(limit.count())) > 0;
}

bool SendDatagramOverLoopback(const std::string& from, int port, std::string_view bytes) {
    const int datagrams = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (datagrams < 0) return false;
    const sockaddr_in source = Loopback(from, 0), target = Loopback("127.0.0.1", port);
    const bool sent = bind(datagrams, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
                      sendto(datagrams, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                             sizeof target) == static_cast<ssize_t>(bytes.size());
    close(datagrams);
    return sent;
}

// `stoi` stops at the first character that is no digit, so a path may follow the port: `:8080/x`
// gives 8080.
int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

LoopbackAnswer AskOverLoopback(const std::string& from, int port, const std::string& path, const std::string& token,
                               const std::string& gameId, const std::string& body, std::chrono::milliseconds limit) {
    std::optional<LoopbackConnection> connection;
    try {
        connection.emplace(from, port);
    } catch (const std::runtime_error&) {
        return {};
    }
    const std::string request = fmt::format(
        "{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nAuthorization: Bearer {}\r\n"
        "GameId: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
        body.empty() ? "GET" : "POST", path, token, gameId, body.size(), body);
    if (!connection->Send(request)) return {};
    // The request asks for `Connection: close`, so the read can finish with the server's end and
    // need not wait for the limit.
    const std::string answer = connection->ReadToEnd(limit);
    const size_t headEnd = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/1.1 ") || headEnd == std::string::npos) return {};
    return {std::stoi(answer.substr(9, 3)), answer.substr(headEnd + 4)};
}
