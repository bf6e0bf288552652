#include "server/realtime/realtime_listener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "server/counted_address.h"
#include "server/listen_failure.h"
#include "server/realtime/frame.h"
#include "server/realtime/seating.h"
#include "server/store.h"
#include "server/turns_by_owner.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using asio::ip::udp;
using Clock = std::chrono::steady_clock;

constexpr int32_t AnonymousUserId = 1;
constexpr size_t ReadSize = 4096;
// How long the rest of a frame that shows no end of its own (a greeting, text that is no JSON) may take to follow the
// part that came first. A JSON object waits for its rest as long as its link lives.
constexpr auto FramePatience = 250ms;
// How long the listener waits after a failed accept, such as one with every descriptor taken, before the next.
constexpr auto AcceptPause = 100ms;
// A quiet link is probed after a minute, then every 10 s; a peer that has gone without closing is let go after six
// probes go unanswered.
constexpr int KeepaliveIdleSeconds = 60, KeepaliveIntervalSeconds = 10, KeepaliveProbes = 6;

/// An event to keep, with the sender that its frame was found to name.
struct Record {
    ReportSender sender;
    std::string kind, body;
};

/// False when the store failed.
bool Guarded(Store& store, const std::function<void()>& work) {
    try {
        store.Transact(work);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Realtime listener failed: {}", failure.what());
        return false;
    }
}

/// Keeps events on a thread of its own, one batch at a time, so that the reads and the greetings never wait for the
/// store's writer. The batches take their turns by the address that sent them, so that a player's waits behind one of
/// each other address's however many links those hold. Each link has at most one batch here, and reads nothing more
/// until it is kept.
class Keeper {
public:
    /// Called on the keeper's thread, with whether every record was kept.
    using Done = std::function<void(bool kept)>;

    explicit Keeper(Store& store) : store(store), thread([this] { Run(); }) {}

    ~Keeper() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }

    /// `from` names the batch for `Withdraw`.
    void Add(const std::string& address, const void* from, std::vector<Record> records, Done done) {
        {
            const std::scoped_lock lock(mutex);
            batches.Push(address, {from, std::move(records), std::move(done)});
        }
        wake.notify_one();
    }

    /// Takes back the batch from `from` while it waits for its turn, without calling its `Done`; false once it is
    /// being kept, or when there is none.
    bool Withdraw(const std::string& address, const void* from) {
        const std::scoped_lock lock(mutex);
        return batches.Withdraw(address, [from](const Batch& batch) { return batch.from == from; });
    }

private:
    struct Batch {
        const void* from;
        std::vector<Record> records;
        Done done;
    };

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !batches.Empty(); });
            if (stopping) return;
            Batch batch = batches.Pop();
            lock.unlock();
            batch.done(KeepAll(batch.records));
            lock.lock();
        }
    }

    /// One transaction for the batch; when it fails, each record in one of its own, so that one that fails undoes
    /// none before it.
    bool KeepAll(const std::vector<Record>& records) {
        const auto keep = [this](const Record& record) { store.KeepReport(record.sender, record.kind, record.body); };
        if (Guarded(store, [&] { std::for_each(records.begin(), records.end(), keep); })) return true;
        return std::all_of(records.begin(), records.end(),
                           [&](const Record& record) { return Guarded(store, [&] { keep(record); }); });
    }

    Store& store;
    std::mutex mutex;
    std::condition_variable wake;
    TurnsByOwner<Batch> batches;
    bool stopping = false;
    std::thread thread;
};

/// One client's TCP connection. Its address is also an anonymous frame's sender.
struct Link : Seated, std::enable_shared_from_this<Link> {
    Link(tcp::socket socket, std::string address)
        : Seated(std::move(address)),
          socket(std::move(socket)),
          patience(this->socket.get_executor()),
          greetingTime(this->socket.get_executor()) {}

    tcp::socket socket;
    asio::steady_timer patience, greetingTime;
    std::array<char, ReadSize> received{};
    FrameSplitter splitter;
    /// The frames read and not yet handled, in their order; nothing more is read until they are.
    std::deque<Frame> unhandled;
    /// The bytes of the batch with the keeper, which count among those unkept until it is kept.
    size_t batchBytes = 0;
    std::string sessionKey;
    /// A greeting has been read, answered or not.
    bool greetingRead = false;
    bool reading = false, keeping = false, gone = false;
};

/// What a link that has given its place back takes while what it read waits to be kept, besides its frames' bytes:
/// itself and, at about 1 KiB, its queue of frames, its batch's place with the keeper and its socket's state.
constexpr size_t GoneLinkSize = sizeof(Link) + 1024;

size_t SizeOf(const Frame& frame) { return Frame::HeaderSize + frame.payload.size(); }

/// An accept that fails until other connections have gone.
bool IsOutOfResources(const asio::error_code& error) {
    return error == asio::error::no_descriptors || error == std::errc::too_many_files_open_in_system ||
           error == asio::error::no_buffer_space || error == asio::error::no_memory;
}

void KeepProbing(tcp::socket& socket) {
    asio::error_code ignored;
    socket.set_option(asio::socket_base::keep_alive(true), ignored);
    for (const auto& [option, value] :
         {std::pair{TCP_KEEPIDLE, KeepaliveIdleSeconds}, std::pair{TCP_KEEPINTVL, KeepaliveIntervalSeconds},
          std::pair{TCP_KEEPCNT, KeepaliveProbes}})
        setsockopt(socket.native_handle(), IPPROTO_TCP, option, &value, sizeof value);
}

/// A reset, or another failure that the system holds for the socket and that its next read would give only once it has
/// delivered all that it still holds.
bool HasFailed(tcp::socket& socket) {
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket.native_handle(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error != 0;
}

tcp::endpoint Resolve(asio::io_context& context, const std::string& host, int port) {
    return *tcp::resolver(context).resolve(host, std::to_string(port)).begin();
}

/// What `open` makes, or a failure that names the address and port it was asked for.
template <typename Open>
auto Listening(ListenFailure::Socket socket, const std::string& host, int port, Open open) {
    try {
        return open();
    } catch (const std::system_error& failure) {
        throw ListenFailure(socket, fmt::format("cannot listen for realtime links on {} {}:{}: {}",
                                                socket == ListenFailure::Socket::RealtimeTcp ? "TCP" : "UDP", host,
                                                port, failure.code().message()));
    }
}

}  // namespace

class RealtimeListener::Sockets {
public:
    Sockets(Store& store, std::string applicationKey, const std::string& host, int tcpPort, int udpPort,
            RealtimeLimits limits)
        : store(store),
          applicationKey(std::move(applicationKey)),
          limits(limits),
          acceptor(Listening(ListenFailure::Socket::RealtimeTcp, host, tcpPort,
                             [&] { return tcp::acceptor(context, Resolve(context, host, tcpPort)); })),
          acceptPause(context),
          datagrams(Listening(ListenFailure::Socket::RealtimeUdp, host, udpPort,
                              [&] {
                                  return udp::socket(context, udp::endpoint(acceptor.local_endpoint().address(),
                                                                            static_cast<uint16_t>(udpPort)));
                              })),
          tcpPort(acceptor.local_endpoint().port()),
          udpPort(datagrams.local_endpoint().port()),
          keeper(std::make_unique<Keeper>(store)) {
        Accept();
        ReceiveDatagram();
        thread = std::thread([this] { Run(); });
    }

    ~Sockets() {
        context.stop();
        thread.join();
        // Its batches hold links, whose sockets must go before the context.
        keeper.reset();
    }

    int TcpPort() const { return tcpPort; }
    int UdpPort() const { return udpPort; }

private:
    /// A fault that no handler foresaw ends that handler alone, and the others are served on.
    void Run() {
        for (;;) {
            try {
                context.run();
                return;
            } catch (const std::exception& failure) {
                Log::Error("Realtime listener failed: {}", failure.what());
            }
        }
    }

    /// Runs a step of one link's handling: a fault in it lets that link go, and the listener serves on.
    template <typename Step>
    void Handle(const std::shared_ptr<Link>& link, Step step) {
        try {
            step();
        } catch (const std::exception& failure) {
            Log::Error("Realtime link from {} failed: {}", link->address, failure.what());
            Leave(*link);
            // None of what it read will be handled: it gives all back now, or once the read or keep under way ends.
            Drop(*link);
            if (!link->keeping && !link->reading) {
                sessions.erase(link->sessionKey);
                seating.Release(*link);
            }
        }
    }

    void Accept() {
        acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            try {
                if (!error) Admit(std::move(socket));
            } catch (const std::exception& failure) {
                Log::Error("Realtime listener failed to take a link: {}", failure.what());
            }
            if (!IsOutOfResources(error)) return Accept();
            // Without a pause, the connection that cannot be taken would be offered again at once, and again.
            acceptPause.expires_after(AcceptPause);
            acceptPause.async_wait([this](asio::error_code) { Accept(); });
        });
    }

    void Admit(tcp::socket socket) {
        asio::error_code error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) return;
        std::string address = CountedAddress(peer.address());
        if (!MakeRoom(address)) return;
        // A client that never reads its answers must not hold up the others.
        socket.non_blocking(true, error);
        KeepProbing(socket);
        const auto link = std::make_shared<Link>(std::move(socket), std::move(address));
        seating.Seat(*link);
        link->greetingTime.expires_after(limits.greeting);
        link->greetingTime.async_wait([this, link](asio::error_code error) {
            Handle(link, [&] {
                if (!error && !link->greetingRead) Leave(*link);
            });
        });
        Read(link);
    }

    /// Past a limit, the newcomer takes the place of the link that gives way most readily, or goes itself.
    bool MakeRoom(const std::string& newcomer) {
        const Seating::Room room = seating.RoomFor(newcomer);
        if (room.givingWay) Leave(*static_cast<Link*>(room.givingWay));
        return room.admitted;
    }

    /// Gives the link's place back at once; what it sent before is still handled, within its address's share, against
    /// which the link counts by the memory that it takes until it has let go of everything.
    void Leave(Link& link) {
        if (link.gone) return;
        link.gone = true;
        seating.Unseat(link, GoneLinkSize);
        link.patience.cancel();
        link.greetingTime.cancel();
        asio::error_code ignored;
        link.socket.close(ignored);
        Serve(link.shared_from_this());
    }

    /// Forgets what the link has read and not yet kept, its batch too while it waits for its turn.
    void Drop(Link& link) {
        if (link.keeping && keeper->Withdraw(link.address, &link)) {
            link.keeping = false;
            seating.Count(link, -static_cast<ptrdiff_t>(link.batchBytes));
        }
        for (const Frame& frame : link.unhandled) seating.Count(link, -static_cast<ptrdiff_t>(SizeOf(frame)));
        link.unhandled.clear();
    }

    void Read(const std::shared_ptr<Link>& link) {
        // A peer that has reset the link has abandoned what it sent and the system still holds, however much of it,
        // as the reset asks: only what was read before is kept.
        if (HasFailed(link->socket)) return Leave(*link);
        link->reading = true;
        link->socket.async_read_some(asio::buffer(link->received), [this, link](asio::error_code error, size_t size) {
            link->reading = false;
            Handle(link, [&] {
                if (!error)
                    Take(*link, link->splitter.Feed({link->received.data(), size}));
                else if (error == asio::error::eof)
                    // A peer that has finished sending leaves whole whatever frame still waits for more.
                    Take(*link, link->splitter.Flush());
                // What came before the link gave way to another is still kept.
                if (link->gone) return Serve(link);
                seating.Reseat(*link, link->standing, Clock::now());
                if (error) return Leave(*link);
                AwaitTheRest(link);
                Serve(link);
            });
        });
    }

    void Take(Link& link, std::vector<Frame> frames) {
        for (Frame& frame : frames) {
            link.greetingRead |= frame.head == FrameHead::Connection;
            seating.Count(link, static_cast<ptrdiff_t>(SizeOf(frame)));
            link.unhandled.push_back(std::move(frame));
        }
    }

    /// Gives the rest of a frame that shows no end of its own a moment to come.
    void AwaitTheRest(const std::shared_ptr<Link>& link) {
        if (!link->splitter.NeedsPatience()) {
            link->patience.cancel();
            return;
        }
        link->patience.expires_after(FramePatience);
        link->patience.async_wait([this, link](asio::error_code error) {
            // A read that came meanwhile has set the patience anew, or ended the link.
            if (error || link->gone || link->patience.expiry() > Clock::now() || !link->splitter.NeedsPatience())
                return;
            Handle(link, [&] {
                Take(*link, link->splitter.Flush());
                Serve(link);
            });
        });
    }

    /// Handles the link's frames in their order: a greeting at once, the records up to the next greeting as one batch
    /// for the keeper, after which the rest follow. Once all are handled, reads on.
    void Serve(const std::shared_ptr<Link>& link) {
        if (link->gone && seating.HoldsPastItsShare(*link)) Drop(*link);
        while (!link->keeping && !link->unhandled.empty()) {
            if (link->unhandled.front().head == FrameHead::Connection) {
                const Frame greeting = std::move(link->unhandled.front());
                link->unhandled.pop_front();
                seating.Count(*link, -static_cast<ptrdiff_t>(SizeOf(greeting)));
                Greet(*link, greeting);
                continue;
            }
            std::vector<Record> records;
            link->batchBytes = 0;
            for (; !link->unhandled.empty() && link->unhandled.front().head != FrameHead::Connection;
                 link->unhandled.pop_front()) {
                const auto size = static_cast<ptrdiff_t>(SizeOf(link->unhandled.front()));
                if (auto record = Recorded("tcp", link->address, link->unhandled.front())) {
                    records.push_back(std::move(*record));
                    link->batchBytes += size;
                } else {
                    seating.Count(*link, -size);
                }
            }
            if (records.empty()) continue;
            link->keeping = true;
            keeper->Add(link->address, link.get(), std::move(records), [this, link](bool kept) {
                asio::post(context, [this, link, kept] {
                    link->keeping = false;
                    Handle(link, [&] {
                        seating.Count(*link, -static_cast<ptrdiff_t>(link->batchBytes));
                        if (!kept) {
                            Drop(*link);
                            Leave(*link);
                        }
                        Serve(link);
                    });
                });
            });
        }
        // A read under way may still bring frames of a link that has gone, which its session's key must still name.
        if (link->keeping || link->reading) return;
        if (link->gone) {
            sessions.erase(link->sessionKey);
            seating.Release(*link);
        } else
            Read(link);
    }

    /// A datagram longer than any frame is cut by the buffer, so it is dropped rather than kept in part. The next is
    /// taken once this one is kept, in its turn among the links.
    void ReceiveDatagram() {
        datagrams.async_receive_from(
            asio::buffer(datagram), datagramSender, [this](asio::error_code error, size_t size) {
                std::vector<Record> records;
                const std::string address = CountedAddress(datagramSender.address());
                if (!error && size <= Frame::MaxSize)
                    if (const auto frame = Frame::Decode({datagram.data(), size}))
                        if (auto record = Recorded("udp", address, *frame)) records.push_back(std::move(*record));
                if (records.empty()) return ReceiveDatagram();
                keeper->Add(address, &datagrams, std::move(records),
                            [this](bool) { asio::post(context, [this] { ReceiveDatagram(); }); });
            });
    }

    /// Answers on the reading thread: a greeting waits for no one's records but those its own link sent before it.
    void Greet(Link& link, const Frame& greeting) {
        if (link.gone) return;
        std::optional<int64_t> user;
        if (greeting.key == applicationKey && !Guarded(store, [&] { user = store.UserOfToken(greeting.payload); }))
            return Leave(link);
        sessions.erase(link.sessionKey);
        link.sessionKey.clear();
        Frame answer{FrameHead::ErrorTcpAuth, 0, {}, {}};
        if (user) {
            link.sessionKey = SecureRandomHex(Frame::KeySize / 2);
            answer = {FrameHead::SecureKeyCreated, static_cast<int32_t>(*user), link.sessionKey, {}};
            sessions[link.sessionKey] = answer.userId;
        }
        seating.Reseat(link, user ? Standing::Identified : Standing::Anonymous, link.heard);
        asio::error_code noticedByTheNextRead;
        asio::write(link.socket, asio::buffer(answer.Encode()), noticedByTheNextRead);
    }

    /// The record that a frame makes, or none when its key and user id are neither a session's nor anonymous.
    std::optional<Record> Recorded(const std::string& transport, const std::string& address, const Frame& frame) {
        ReportSender sender{std::nullopt, address};
        const auto session = sessions.find(frame.key);
        if (session != sessions.end() && session->second == frame.userId)
            sender.user = frame.userId;
        else if (frame.key != applicationKey || frame.userId != AnonymousUserId)
            return std::nullopt;
        return Record{std::move(sender), transport + " " + std::to_string(static_cast<int>(frame.head)), frame.payload};
    }

    Store& store;
    const std::string applicationKey;
    const RealtimeLimits limits;
    std::map<std::string, int32_t> sessions;
    Seating seating{limits.total, limits.perAddress, ReadSize};
    // One more than any frame, so that a datagram too long to be one shows itself.
    std::array<char, Frame::MaxSize + 1> datagram{};
    udp::endpoint datagramSender;
    asio::io_context context;
    tcp::acceptor acceptor;
    asio::steady_timer acceptPause;
    udp::socket datagrams;
    const int tcpPort, udpPort;
    std::unique_ptr<Keeper> keeper;
    std::thread thread;
};

RealtimeListener::RealtimeListener(Store& store, std::string applicationKey, const std::string& host, int tcpPort,
                                   int udpPort, RealtimeLimits limits)
    : sockets(std::make_unique<Sockets>(store, std::move(applicationKey), host, tcpPort, udpPort, limits)) {}

RealtimeListener::~RealtimeListener() = default;

int RealtimeListener::TcpPort() const { return sockets->TcpPort(); }

int RealtimeListener::UdpPort() const { return sockets->UdpPort(); }

}  // namespace server
