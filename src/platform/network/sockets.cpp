/*
 * Builds blocking TCP and UDP calls on asynchronous ones. Each socket has its own thread running
 * an io_context; a call posts its operation there through Begin and waits on a future for the
 * outcome. Close is posted the same way, so it ends a wait in another thread without two threads
 * touching the socket. BytesMoved then turns the outcome into a byte count or an exception.
 */
#include "platform/network/sockets.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <future>
#include <thread>

namespace platform {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

constexpr size_t MaxDatagramBytes = 65536;

/// A socket that only its own thread touches, so that callers on any thread can wait for it and end each other's waits.
template <class Socket>
class ThreadedSocket {
public:
    /// Completes an operation with its error and the count of bytes moved.
    using Done = std::function<void(asio::error_code, size_t)>;
    using Outcome = std::pair<asio::error_code, size_t>;

    // Close ends pending operations, and dropping the work guard lets run() return; without that,
    // join would wait forever. The thread has to be joined before the context and socket are
    // destroyed.
    ~ThreadedSocket() {
        Close();
        keepRunning.reset();
        thread.join();
    }

    // Operations hold references to the caller's buffers and locals, so the caller must wait for
    // the future before it returns.
    std::future<Outcome> Begin(std::function<void(Done)> operation) {
        // Shared because std::function needs a copyable callable and a promise can only be moved.
        auto outcome = std::make_shared<std::promise<Outcome>>();
        asio::post(context, [this, outcome, operation = std::move(operation)] {
            const Done done = [outcome](asio::error_code error, size_t size) { outcome->set_value({error, size}); };
            // An operation posted after Close thus ends as aborted, which BytesMoved reports as
            // SocketClosed.
            if (closed)
                done(asio::error::operation_aborted, 0);
            else
                operation(done);
        });
        return outcome->get_future();
    }

    /// Closes the socket when the operation outlasts the limit.
    bool EndsWithin(const std::future<Outcome>& outcome, std::chrono::milliseconds limit) {
        if (outcome.wait_for(limit) == std::future_status::ready) return true;
        Close();
        // The aborted operation may still use the caller's buffer until it completes, so returning
        // before that would leave it with a dangling reference.
        outcome.wait();
        return false;
    }

    void Close() {
        asio::post(context, [this] {
            closed = true;
            asio::error_code alreadyClosed;
            socket.close(alreadyClosed);
        });
    }

    // Runs on the calling thread and blocks it; a limit given to Connect starts only after the
    // look-up.
    auto Resolve(const std::string& host, int port) {
        asio::error_code error;
        auto addresses = typename Socket::protocol_type::resolver(context).resolve(host, std::to_string(port), error);
        if (error) throw SocketError(error.message());
        return addresses;
    }

    asio::io_context context;
    Socket socket{context};

private:
    // Read and written only in handlers on the socket's thread, so it needs no lock. It never goes
    // back to false: a closed socket cannot be used again.
    bool closed = false;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    // Declared last, because the thread starts at once and uses the members above.
    std::thread thread{[this] { context.run(); }};
};

// End of file is no error here: a read that meets it moved 0 bytes, which is how Receive comes to
// return an empty string.
size_t BytesMoved(const std::pair<asio::error_code, size_t>& outcome) {
    if (outcome.first == asio::error::operation_aborted) throw SocketClosed(outcome.first.message());
    if (outcome.first && outcome.first != asio::error::eof) throw SocketError(outcome.first.message());
    return outcome.second;
}

}  // namespace

struct TcpSocket::State : ThreadedSocket<tcp::socket> {};

TcpSocket::TcpSocket() : state(std::make_unique<State>()) {}

TcpSocket::~TcpSocket() = default;

bool TcpSocket::Connect(const std::string& host, int port, std::chrono::milliseconds limit) {
    const auto addresses = state->Resolve(host, port);
    auto outcome = state->Begin([&](const State::Done& done) {
        asio::async_connect(state->socket, addresses,
                            [done](asio::error_code error, const tcp::endpoint&) { done(error, 0); });
    });
    // Running out of time has also closed the socket, so another attempt needs a new TcpSocket.
    if (!state->EndsWithin(outcome, limit)) return false;
    BytesMoved(outcome.get());
    return true;
}

void TcpSocket::Send(std::string_view bytes, std::chrono::milliseconds limit) {
    auto outcome =
        state->Begin([&](const State::Done& done) { asio::async_write(state->socket, asio::buffer(bytes), done); });
    if (!state->EndsWithin(outcome, limit)) throw SendTimeout("The peer takes no more data");
    BytesMoved(outcome.get());
}

std::string TcpSocket::Receive(size_t maxBytes) {
    std::string bytes(maxBytes, '\0');
    auto outcome =
        state->Begin([&](const State::Done& done) { state->socket.async_read_some(asio::buffer(bytes), done); });
    bytes.resize(BytesMoved(outcome.get()));
    return bytes;
}

void TcpSocket::Close() { state->Close(); }

struct UdpSocket::State : ThreadedSocket<udp::socket> {
    // Set and read only inside posted operations, so it stays on the socket's thread.
    udp::endpoint peer;
};

UdpSocket::UdpSocket() : state(std::make_unique<State>()) {}

UdpSocket::~UdpSocket() = default;

void UdpSocket::Open(const std::string& host, int port) {
    // Takes the first address the look-up gives and tries no others.
    const udp::endpoint peer = *state->Resolve(host, port).begin();
    auto outcome = state->Begin([&](const State::Done& done) {
        asio::error_code error;
        state->peer = peer;
        state->socket.open(peer.protocol(), error);
        done(error, 0);
    });
    BytesMoved(outcome.get());
}

void UdpSocket::Send(std::string_view bytes) {
    auto outcome = state->Begin(
        [&](const State::Done& done) { state->socket.async_send_to(asio::buffer(bytes), state->peer, done); });
    BytesMoved(outcome.get());
}

std::string UdpSocket::Receive() {
    // UDP's length field has 16 bits, so no datagram is cut short by this buffer.
    std::string bytes(MaxDatagramBytes, '\0');
    auto outcome =
        state->Begin([&](const State::Done& done) { state->socket.async_receive(asio::buffer(bytes), done); });
    bytes.resize(BytesMoved(outcome.get()));
    return bytes;
}

void UdpSocket::Close() { state->Close(); }

}  // namespace platform
