#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// A socket operation failed, or was ended by `Close`.
struct SocketError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The operation was ended by `Close`, or by a write that outlasted its limit.
struct SocketClosed : SocketError {
    using SocketError::SocketError;
};

/// A write that outlasted its limit; the connection is closed.
struct SendTimeout : SocketError {
    using SocketError::SocketError;
};

/// A blocking TCP connection for one reading and one writing thread; `Close`, from any thread, wakes both.
class TcpSocket {
public:
    TcpSocket();
    ~TcpSocket();

    /// False when the limit passes first.
    bool Connect(const std::string& host, int port, std::chrono::milliseconds limit);
    /// Writes all the bytes; when the limit passes first it closes the connection and throws SendTimeout.
    void Send(std::string_view bytes, std::chrono::milliseconds limit);
    /// The bytes of one read; empty once the peer has closed.
    std::string Receive(size_t maxBytes);
    void Close();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// A blocking UDP socket with one peer; `Close`, from any thread, wakes a reader.
class UdpSocket {
public:
    UdpSocket();
    ~UdpSocket();

    /// Resolves the peer; the socket gets a local port only when it first sends.
    void Open(const std::string& host, int port);
    void Send(std::string_view bytes);
    std::string Receive();
    void Close();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace platform
