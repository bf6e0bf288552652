#include "server/realtime/realtime_listener.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/steady_timer.hpp>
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

using namespace std::chrono_literals;
using asio::ip::tcp;
using asio::ip::udp;

constexpr int32_t AnonymousUserId = 1;
constexpr size_t ReadSize = 4096;
// How long the rest of a frame may take to follow the part that came first.
constexpr auto FramePatience = 250ms;
// How long the listener waits after a failed accept, such as one with every descriptor taken, before the next.
constexpr auto AcceptPause = 100ms;

/// One client's TCP connection.
struct Link {
    Link(tcp::socket socket, std::string address)
        : socket(std::move(socket)), deadline(this->socket.get_executor()), address(std::move(address)) {}

    tcp::socket socket;
    asio::steady_timer deadline;
    /// What the link is counted under, and an anonymous frame's sender with it.
    const std::string address;
    std::array<char, ReadSize> received{};
    FrameSplitter splitter;
    std::string sessionKey;
    bool gone = false;
};

/// An accept that fails until other connections have gone.
bool IsOutOfResources(const asio::error_code& error) {
    return error == asio::error::no_descriptors || error == std::errc::too_many_files_open_in_system ||
           error == asio::error::no_buffer_space || error == asio::error::no_memory;
}

tcp::endpoint Resolve(asio::io_context& context, const std::string& host, int port) {
    return *tcp::resolver(context).resolve(host, std::to_string(port)).begin();
}

}  // namespace

class RealtimeListener::Sockets {
public:
    Sockets(Store& store, std::string applicationKey, const std::string& host, int tcpPort, int udpPort,
            RealtimeLimits limits)
        : store(store),
          applicationKey(std::move(applicationKey)),
          limits(limits),
          acceptor(context, Resolve(context, host, tcpPort)),
          acceptPause(context),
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
            if (error == asio::error::operation_aborted) return;
            if (!error) Admit(std::move(socket));
            if (!IsOutOfResources(error)) return Accept();
            // Without a pause, the connection that cannot be taken would be offered again at once, and again.
            acceptPause.expires_after(AcceptPause);
            acceptPause.async_wait([this](asio::error_code) { Accept(); });
        });
    }

    /// Past the limits, the connection closes as `socket` goes.
    void Admit(tcp::socket socket) {
        asio::error_code error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) return;
        std::string address = CountedAddress(peer.address());
        const auto fromThere = perAddress.find(address);
        if (open >= limits.total || (fromThere != perAddress.end() && fromThere->second >= limits.perAddress)) return;
        ++open;
        ++perAddress[address];
        // A client that never reads its answers must not hold up the others.
        socket.non_blocking(true, error);
        const auto link = std::make_shared<Link>(std::move(socket), std::move(address));
        Read(link);
        Await(link);
    }

    void Leave(Link& link) {
        link.gone = true;
        sessions.erase(link.sessionKey);
        --open;
        if (--perAddress[link.address] == 0) perAddress.erase(link.address);
        link.deadline.cancel();
    }

    void Read(const std::shared_ptr<Link>& link) {
        link->socket.async_read_some(asio::buffer(link->received), [this, link](asio::error_code error, size_t size) {
            // A peer that has finished sending leaves whole whatever frame still waits for more.
            if (error == asio::error::eof) Take(*link, link->splitter.Flush());
            if (error || !Take(*link, link->splitter.Feed({link->received.data(), size}))) return Leave(*link);
            Read(link);
            Await(link);
        });
    }

    /// Gives the rest of an unfinished frame a moment to come, or the link its time to bring something.
    void Await(const std::shared_ptr<Link>& link) {
        link->deadline.expires_after(link->splitter.IsWaiting() ? FramePatience : limits.idle);
        link->deadline.async_wait([this, link](asio::error_code error) {
            // A read that came meanwhile has set the deadline anew, or ended the link.
            if (error || link->gone || link->deadline.expiry() > std::chrono::steady_clock::now()) return;
            asio::error_code ignored;
            if (link->splitter.IsWaiting() && Take(*link, link->splitter.Flush()))
                Await(link);
            else
                link->socket.close(ignored);
        });
    }

    /// A datagram longer than any frame is cut by the buffer, so it is dropped rather than kept in part.
    void ReceiveDatagram() {
        datagrams.async_receive_from(asio::buffer(datagram), datagramSender,
                                     [this](asio::error_code error, size_t size) {
                                         if (!error && size <= Frame::MaxSize)
                                             if (const auto frame = Frame::Decode({datagram.data(), size}))
                                                 Keep("udp", CountedAddress(datagramSender.address()), *frame);
                                         ReceiveDatagram();
                                     });
    }

    /// False when the link should be closed.
    bool Take(Link& link, const std::vector<Frame>& frames) {
        // A transaction may run twice, so cutting the stream and answering stay outside the store's.
        for (const Frame& frame : frames) {
            const bool handled =
                frame.head == FrameHead::Connection ? Greet(link, frame) : Keep("tcp", link.address, frame);
            if (!handled) return false;
        }
        return true;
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
    const RealtimeLimits limits;
    std::map<std::string, int32_t> sessions;
    int open = 0;
    std::map<std::string, int> perAddress;
    // One more than any frame, so that a datagram too long to be one shows itself.
    std::array<char, Frame::MaxSize + 1> datagram{};
    udp::endpoint datagramSender;
    asio::io_context context;
    tcp::acceptor acceptor;
    asio::steady_timer acceptPause;
    udp::socket datagrams;
    const int tcpPort, udpPort;
    std::thread thread;
};

RealtimeListener::RealtimeListener(Store& store, std::string applicationKey, const std::string& host, int tcpPort,
                                   int udpPort, RealtimeLimits limits)
    : sockets(std::make_unique<Sockets>(store, std::move(applicationKey), host, tcpPort, udpPort, limits)) {}

RealtimeListener::~RealtimeListener() = default;

int RealtimeListener::TcpPort() const { return sockets->TcpPort(); }

int RealtimeListener::UdpPort() const { return sockets->UdpPort(); }

}  // namespace server
