#include "server/realtime/realtime_listener.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/write.hpp>
#include <map>
#include <thread>

#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "server/counted_address.h"
#include "server/realtime/frame.h"
#include "server/store.h"

namespace server {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

constexpr int32_t AnonymousUserId = 1;
constexpr size_t ReadSize = 4096;

/// One client's TCP connection.
struct Link {
    Link(tcp::socket socket, std::string address) : socket(std::move(socket)), address(std::move(address)) {}

    tcp::socket socket;
    /// What an anonymous frame's sender is counted as.
    const std::string address;
    std::array<char, ReadSize> received{};
    FrameSplitter splitter;
    std::string sessionKey;
};

tcp::endpoint Resolve(asio::io_context& context, const std::string& host, int port) {
    return *tcp::resolver(context).resolve(host, std::to_string(port)).begin();
}

}  // namespace

class RealtimeListener::Sockets {
public:
    Sockets(Store& store, std::string applicationKey, const std::string& host, int tcpPort, int udpPort)
        : store(store),
          applicationKey(std::move(applicationKey)),
          acceptor(context, Resolve(context, host, tcpPort)),
          datagrams(context, udp::endpoint(acceptor.local_endpoint().address(), static_cast<uint16_t>(udpPort))),
          tcpPort(acceptor.local_endpoint().port()),
          udpPort(datagrams.local_endpoint().port()) {
        Accept();
        ReceiveDatagram();
        thread = std::thread([this] { context.run(); });
    }

    ~Sockets() {
        context.stop();
        thread.join();
    }

    int TcpPort() const { return tcpPort; }
    int UdpPort() const { return udpPort; }

private:
    void Accept() {
        acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (!error) {
                // A client that never reads its answers must not hold up the others.
                socket.non_blocking(true, error);
                const tcp::endpoint peer = socket.remote_endpoint(error);
                if (!error) Read(std::make_shared<Link>(std::move(socket), CountedAddress(peer.address())));
            }
            Accept();
        });
    }

    void Read(const std::shared_ptr<Link>& link) {
        link->socket.async_read_some(asio::buffer(link->received), [this, link](asio::error_code error, size_t size) {
            if (!error && Take(*link, {link->received.data(), size}))
                Read(link);
            else
                sessions.erase(link->sessionKey);
        });
    }

    void ReceiveDatagram() {
        datagrams.async_receive_from(asio::buffer(datagram), datagramSender, [this](asio::error_code, size_t size) {
            if (const auto frame = Frame::Decode({datagram.data(), size}))
                Keep("udp", CountedAddress(datagramSender.address()), *frame);
            ReceiveDatagram();
        });
    }

    /// False when the link should be closed.
    bool Take(Link& link, std::string_view bytes) {
        // A transaction may run twice, so cutting the stream and answering stay outside the store's.
        for (const Frame& frame : link.splitter.Feed(bytes)) {
            const bool handled =
                frame.head == FrameHead::Connection ? Greet(link, frame) : Keep("tcp", link.address, frame);
            if (!handled) return false;
        }
        return !link.splitter.IsOverrun();
    }

    /// False when the store failed.
    bool Guarded(const std::function<void()>& work) {
        try {
            store.Transact(work);
            return true;
        } catch (const std::exception& failure) {
            Log::Error("Realtime listener failed: {}", failure.what());
            return false;
        }
    }

    bool Greet(Link& link, const Frame& greeting) {
        std::optional<int64_t> user;
        if (greeting.key == applicationKey && !Guarded([&] { user = store.UserOfToken(greeting.payload); }))
            return false;
        sessions.erase(link.sessionKey);
        link.sessionKey.clear();
        Frame answer{FrameHead::ErrorTcpAuth, 0, {}, {}};
        if (user) {
            link.sessionKey = SecureRandomHex(Frame::KeySize / 2);
            answer = {FrameHead::SecureKeyCreated, static_cast<int32_t>(*user), link.sessionKey, {}};
            sessions[link.sessionKey] = answer.userId;
        }
        asio::error_code noticedByTheNextRead;
        asio::write(link.socket, asio::buffer(answer.Encode()), noticedByTheNextRead);
        return true;
    }

    /// Each record in a transaction of its own: one that fails undoes none kept before it.
    bool Keep(const std::string& transport, const std::string& address, const Frame& frame) {
        ReportSender sender{std::nullopt, address};
        const auto session = sessions.find(frame.key);
        if (session != sessions.end() && session->second == frame.userId)
            sender.user = frame.userId;
        else if (frame.key != applicationKey || frame.userId != AnonymousUserId)
            return true;
        const std::string kind = transport + " " + std::to_string(static_cast<int>(frame.head));
        return Guarded([&] { store.KeepReport(sender, kind, frame.payload); });
    }

    Store& store;
    const std::string applicationKey;
    std::map<std::string, int32_t> sessions;
    std::array<char, ReadSize> datagram{};
    udp::endpoint datagramSender;
    asio::io_context context;
    tcp::acceptor acceptor;
    udp::socket datagrams;
    const int tcpPort, udpPort;
    std::thread thread;
};

RealtimeListener::RealtimeListener(Store& store, std::string applicationKey, const std::string& host, int tcpPort,
                                   int udpPort)
    : sockets(std::make_unique<Sockets>(store, std::move(applicationKey), host, tcpPort, udpPort)) {}

RealtimeListener::~RealtimeListener() = default;

int RealtimeListener::TcpPort() const { return sockets->TcpPort(); }

int RealtimeListener::UdpPort() const { return sockets->UdpPort(); }

}  // namespace server
