#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// A TCP connection from a loopback address of the test's choice (any of 127.0.0.0/8), so that one machine can play
/// many clients.
class LoopbackConnection {
public:
    /// Throws when it cannot connect. With `receiveBuffer`, asks the system to buffer no more than that much of what
    /// arrives unread.
    LoopbackConnection(const std::string& from, int port, int receiveBuffer = 0);
    LoopbackConnection(LoopbackConnection&& other) noexcept;
    LoopbackConnection(const LoopbackConnection&) = delete;
    ~LoopbackConnection();

    bool Send(std::string_view bytes);
    /// Closes with a reset, which abandons what the server has not yet read.
    void Reset();
    /// What arrives until the server closes, or until `limit` has passed.
    std::string ReadToEnd(std::chrono::milliseconds limit);
    /// What arrives until `bytes` have come, the server closes or `limit` passes.
    std::string Read(size_t bytes, std::chrono::milliseconds limit);
    /// One answer whose head gives its Content-Length, whole; or what came before the server closed or `limit` passed.
    std::string ReadAnswer(std::chrono::milliseconds limit);
    /// Whether the server closed it within `limit`.
    bool ClosedWithin(std::chrono::milliseconds limit);
    /// Whether the server closed or reset it within `limit`, leaving what it sent unread.
    bool EndedWithin(std::chrono::milliseconds limit);

private:
    int socket;
};

/// Sends one datagram from `from` (any of 127.0.0.0/8) to a port of 127.0.0.1; false when it could not.
bool SendDatagramOverLoopback(const std::string& from, int port, std::string_view bytes);

/// One HTTP answer, or status 0 when none came.
struct LoopbackAnswer {
    int status = 0;
    std::string body;
};

/// The port of a base address such as "http://127.0.0.1:8420/".
int PortOf(const std::string& url);

/// One request, with a bearer token and a game id; a body makes it a POST. Status 0 when it could not connect.
LoopbackAnswer AskOverLoopback(const std::string& from, int port, const std::string& path,
                               const std::string& token = {}, const std::string& gameId = {},
                               const std::string& body = {},
                               std::chrono::milliseconds limit = std::chrono::seconds(10));
