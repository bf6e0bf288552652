/*
 * Runs the realtime link against real loopback sockets and checks the bytes it sends, the reports
 * it makes and what it does when the other end refuses, stalls or hangs up. A test opens a server,
 * points the link at its port and starts it, while a callback object collects reports from the
 * link's thread. Expected frames are built here by hand, independently of the link's own writer.
 * Because several threads take part, results are polled for in real time, and most tests close the
 * link's threads before their server goes away.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "game/online/realtime/kyr_event.h"
#include "platform/storage/config.h"
#include "support/engine_test.h"

namespace {

using namespace std::string_literals;
using KyrEvent::KyrEventDisconnectDto;

/// A loopback event server that takes one connection, keeps what it reads unless told not to read, and sends on demand.
class EventServer {
public:
    // The address names port 0, so the system picks a free one and getsockname reads it back. The
    // socket listens before the thread starts, so a client may connect as soon as the constructor
    // returns.
    explicit EventServer(bool reads = true) : reads(reads), listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, generic, size) || listen(listener, 1) || getsockname(listener, generic, &size))
            throw std::runtime_error("cannot listen");
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }

    ~EventServer() {
        // The shutdowns wake a thread that waits in accept or read, so that join can return. The
        // descriptors are closed after the join, when the thread no longer uses them.
        shutdown(listener, SHUT_RDWR);
        if (connection >= 0) shutdown(connection, SHUT_RDWR);
        thread.join();
        close(listener);
        if (connection >= 0) close(connection);
    }

    std::string Received() {
        const std::scoped_lock lock(mutex);
        return received;
    }
    // Needs an accepted connection. Without MSG_NOSIGNAL, sending to a peer that has gone would
    // raise SIGPIPE and by default end the whole test process.
    void Send(const std::string& bytes) { send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Ends both directions but keeps the descriptor, which the destructor closes.
    void Hangup() { shutdown(connection, SHUT_RDWR); }

    int port = 0;
    // Stays at -1 until a client is accepted. Atomic, because the server's thread sets it while
    // the tests read it.
    std::atomic<int> connection = -1;

private:
    void Serve() {
        connection = accept(listener, nullptr, nullptr);
        std::array<char, 4096> block{};
        // With reads false the loop ends at once and the connection stays open, so what the client
        // sends piles up in the socket buffers. Otherwise it ends when read returns 0 at a close
        // or -1 at an error.
        for (ssize_t size = 0; reads && connection >= 0 && (size = read(connection, block.data(), block.size())) > 0;) {
            // Locked after read has returned, so Received does not have to wait for the network.
            const std::scoped_lock lock(mutex);
            received.append(block.data(), size);
        }
    }

    const bool reads;
    int listener;
    std::mutex mutex;
    std::string received;
    std::thread thread;
};

/// Counts what the link reports, on the link's thread.
struct Reports : KyrEvent::Callbacks::IKyrEventCallback {
    void OnConnect() override { ++connects; }
    void OnDisconnect(const KyrEventDisconnectDto& error) override {
        const std::scoped_lock lock(mutex);
        disconnects.push_back(error);
    }
    void OnAuthError() override { ++authErrors; }

    std::atomic<int> connects = 0, authErrors = 0;
    // Guards disconnects; the two counters are atomic and need no lock.
    std::mutex mutex;
    std::vector<KyrEventDisconnectDto> disconnects;
};

/// A component that hears the link; it must hear it on the game's thread.
class LinkWatcher : public KyrEvent::KyrBehaviourCallbacks {
    DECLARE_TYPE(LinkWatcher, KyrEvent::KyrBehaviourCallbacks);

public:
    void OnConnect() override {
        ++connects;
        onGameThread = std::this_thread::get_id() == gameThread;
    }

    int connects = 0;
    bool onGameThread = false;
    // Taken when the component is built, so it must be created on the game's thread for the
    // comparison to mean anything.
    std::thread::id gameThread = std::this_thread::get_id();
};

DEFINE_TYPE(LinkWatcher) {}

// Writes the head in two bytes and the user in four, low byte first, then key and payload with no
// length or separator. Frame(1, 1, key) starts with 01 00 01 00 00 00, and a key of 32 bytes makes
// it 6 + 32 = 38 bytes long. The unsigned casts keep the sign of a negative value out of the
// shifts.
std::string Frame(int16_t head, int32_t user, const std::string& key, const std::string& payload = "") {
    std::string bytes;
    for (size_t i = 0; i < 2; ++i) bytes += static_cast<char>(static_cast<uint16_t>(head) >> (8 * i));
    for (size_t i = 0; i < 4; ++i) bytes += static_cast<char>(static_cast<uint32_t>(user) >> (8 * i));
    return bytes + key + payload;
}

class RealtimeClient : public EngineTest {
protected:
    Ref<KyrEvent::KyrEvent> Connect(int port, const std::string& token = "") {
        const Ref<KyrEvent::KyrEvent> link = KyrEvent::KyrEvent::Instance();
        link->SetConnectionSetting("127.0.0.1", port, "", 0, token);
        // Added before the connect starts, so that even the earliest report is heard.
        link->AddCallback(reports);
        link->InitializeTcp();
        return link;
    }

    /// Waits in real time, because the link works on its own thread.
    static bool Eventually(const std::function<bool()>& condition) {
        // 500 tries with pauses of 10 ms give about five seconds. The condition is tested before
        // the first pause, so one that already holds costs no time.
        for (int tries = 0; tries < 500; ++tries, std::this_thread::sleep_for(std::chrono::milliseconds(10)))
            if (condition()) return true;
        return false;
    }

    const std::string applicationKey = platform::Config::Get("realtimeApplicationKey");
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
};

TEST_F(RealtimeClient, FramesAreWrittenByteForByteAndCarryTheSessionOnceItIsGiven) {
    EventServer server;
    const Ref<KyrEvent::KyrEvent> link = Connect(server.port);
    // Until the server gives a session, frames carry user 1 and the application key.
    const std::string greeting = Frame(1, 1, applicationKey);
    ASSERT_TRUE(Eventually([&] { return server.Received() == greeting; })) << server.Received().size();
    EXPECT_EQ(greeting.size(), 38u);

    link->LogEvent("app_paused", {});
    const std::string paused = Frame(9, 1, applicationKey, R"({"Name":"app_paused","Parameter":[]})");
    ASSERT_TRUE(Eventually([&] { return server.Received() == greeting + paused; }));

    // A key frame cut short gives no identity; two frames in one read count as the first alone.
    server.Send(Frame(3, 1001, "short"));
    // Nothing is meant to happen here, so there is no event to wait for; the pause gives a wrong
    // report time to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(reports->connects, 0);
    const std::string key(32, 'k');
    server.Send(Frame(3, 1001, key) + Frame(2, 0, std::string(32, '0')));
    ASSERT_TRUE(Eventually([&] { return reports->connects == 1; }));
    EXPECT_EQ(reports->authErrors, 0);

    link->LogEvent("energy_earn", {{"amount", 1.5f}, {"name", "Müller"}});
    link->EndGameEvent(KyrEvent::ToJson(KyrEvent::EndGameEventDto{.SceneName = "MBridge", .TankKill = 2}));
    // From here on the head carries user 1001 and the new key. The payloads fix more rules: a
    // parameter's value is written as a string beside its type, a letter outside ASCII becomes one
    // question mark, and fields left unset in the DTO are written as 0.
    const std::string session =
        Frame(9, 1001, key,
              R"({"Name":"energy_earn","Parameter":[{"Name":"amount","Value":"1.5","Type":"float"},)"
              R"({"Name":"name","Value":"M?ller","Type":"string"}]})") +
        Frame(6, 1001, key,
              R"({"SceneName":"MBridge","RemainingTime":0,"SoldierKill":0,"TankKill":2,"HeadShot":0,"AmmoLeft":0,)"
              R"("BoosterUsed":0,"BombUsed":0})");
    EXPECT_TRUE(Eventually([&] { return server.Received() == greeting + paused + session; }));
    link->CloseThreads();  // before the server goes, which the link would report
}

TEST_F(RealtimeClient, TheAccessTokenTravelsOnlyToAServerOnThisMachine) {
    {
        EventServer server;
        const Ref<KyrEvent::KyrEvent> link = Connect(server.port, "secret");
        EXPECT_EQ(link->Player().GetTokenBytes(), "secret");
        // The token follows the key as the payload of the greeting.
        ASSERT_TRUE(Eventually([&] { return server.Received() == Frame(1, 1, applicationKey, "secret"); }));
        link->CloseThreads();
    }
    // A link that has been started keeps its settings, as the refused connect test checks, so the
    // second half begins with a relaunch.
    Relaunch();
    const Ref<KyrEvent::KyrEvent> remote = KyrEvent::KyrEvent::Instance();
    // No connect is needed: the token is already dropped when the settings name a host other than
    // this machine, while the host itself is kept.
    remote->SetConnectionSetting("192.0.2.7", 1237, "192.0.2.7", 1236, "secret");
    EXPECT_EQ(remote->Player().GetTokenBytes(), "");
    EXPECT_EQ(remote->TcpHost, "192.0.2.7");
}

TEST_F(RealtimeClient, AComponentHearsTheLinkInTheNextFrameOnTheGamesThread) {
    EventServer server;
    const Ref<KyrEvent::KyrEvent> link = Connect(server.port);
    const Ref<LinkWatcher> watcher = SceneNode::Create("Watcher")->Add<LinkWatcher>();
    // The greeting's arrival shows that the server has accepted the connection, which Send needs.
    ASSERT_TRUE(Eventually([&] { return server.Received().size() == 38; }));
    server.Send(Frame(3, 1001, std::string(32, 'k')));
    ASSERT_TRUE(Eventually([&] { return reports->connects == 1; }));
    // The plain callback has already run on the link's thread, but no frame has passed, so the
    // component has heard nothing yet.
    EXPECT_EQ(watcher->connects, 0);
    Step(2);
    EXPECT_EQ(watcher->connects, 1);
    EXPECT_TRUE(watcher->onGameThread);
    link->CloseThreads();
}

TEST_F(RealtimeClient, DatagramsCarryTheSameHead) {
    const int server = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(server, generic, size) | getsockname(server, generic, &size), 0);
    // A receive gives up after five seconds, so a lost datagram fails the test instead of hanging
    // it.
    const timeval patience{.tv_sec = 5};
    setsockopt(server, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const Ref<KyrEvent::KyrEvent> link = KyrEvent::KyrEvent::Instance();
    link->SetConnectionSetting("", 0, "127.0.0.1", ntohs(address.sin_port), "");
    ASSERT_TRUE(link->InitializeUdp());

    const auto receive = [server] {
        std::array<char, 256> datagram{};
        const ssize_t length = recv(server, datagram.data(), datagram.size(), 0);
        // recv returns -1 when its time runs out. Raising that to 0 gives an empty string, where a
        // negative length would turn into a huge size.
        return std::string(datagram.data(), std::max<ssize_t>(length, 0));
    };
    // The socket opens on its own thread, so the first sends may find it not yet open.
    for (int tries = 0; tries < 100; ++tries, std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        try {
            // Throws while the socket is not open, and the loop tries again after 10 ms. The first
            // send that succeeds ends the loop, so one greeting lies ahead of the scene event.
            link->ConnectionUdpAddr();
            break;
        } catch (const std::exception&) {
        }
    }
    EXPECT_EQ(receive(), Frame(1, 1, applicationKey));
    link->SendSceneEvent("{\"x\":1}");
    EXPECT_EQ(receive(), Frame(2, 1, applicationKey, "{\"x\":1}"));
    link->CloseThreads();
    close(server);
}

TEST_F(RealtimeClient, AServerThatStopsReadingFailsTheLinkInsteadOfHoldingTheGame) {
    EventServer server(false);
    const Ref<KyrEvent::KyrEvent> link = Connect(server.port);
    ASSERT_TRUE(Eventually([&] { return server.connection >= 0; }));
    // Both ends must be up, or the loop below could end before a single event is sent.
    ASSERT_TRUE(Eventually([&] { return link->IsTcpConnect(); }));

    // Each event carries 1 << 20 bytes, one MiB, to fill the socket buffers. The cap of 200 events
    // ends the loop if the link does not fail by itself.
    const KyrEvent::KyrEvent::Parameters large = {{"padding", std::string(1 << 20, 'x')}};
    int sent = 0;
    for (; link->IsTcpConnect() && sent < 200; ++sent) {
        const auto start = std::chrono::steady_clock::now();
        link->LogEvent("padding", large);
        // The send happens within the call, so a full buffer may hold the caller up for less than
        // three seconds before the link gives up.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    }
    EXPECT_FALSE(link->IsTcpConnect()) << sent;
    EXPECT_TRUE(TakeError("Log event error: The peer takes no more data"));
    // The failed send has already been reported, so this event is dropped without another error.
    link->LogEvent("after", {});
    EXPECT_FALSE(TakeError("Log event error"));
}

TEST_F(RealtimeClient, ARefusedConnectIsReportedOnceAndTheLinkStaysDown) {
    int port = 0;
    {
        EventServer closed;  // a port that was free a moment ago and has no listener now
        port = closed.port;
        // The knock lets the server's thread out of accept, and closing the knocking socket ends
        // its read. The server is destroyed at the end of this block, which leaves the port
        // without a listener.
        std::thread([port] {
            const int knock = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
            connect(knock, reinterpret_cast<sockaddr*>(&address), sizeof address);
            close(knock);
        }).join();
    }
    const Ref<KyrEvent::KyrEvent> link = Connect(port, "token");
    ASSERT_TRUE(Eventually([&] {
        // The link's thread may be adding a report at this moment, so the list is read under its
        // lock.
        const std::scoped_lock lock(reports->mutex);
        return !reports->disconnects.empty();
    }));
    {
        const std::scoped_lock lock(reports->mutex);
        const KyrEventDisconnectDto& report = reports->disconnects.at(0);
        EXPECT_TRUE(report.IsWillTryAgain);
        // The count is 0 for the first failure.
        EXPECT_EQ(report.TryingCount, 0);
        EXPECT_EQ(report.Messsage, "KyrEvent connection falied. Will try again.");
        EXPECT_FALSE(report.ErrorMessage.empty());
    }
    EXPECT_FALSE(link->IsTcpConnect());

    // Setting up and starting a second time must change nothing: the port stays the first one, UDP
    // does not start, and the event logged below adds no second report.
    link->SetConnectionSetting("127.0.0.1", 1, "127.0.0.1", 2, "other");
    link->InitializeTcp();
    EXPECT_EQ(link->TcpPort, port);
    EXPECT_FALSE(link->InitializeUdp());
    link->LogEvent("dropped", {});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::scoped_lock lock(reports->mutex);
    EXPECT_EQ(reports->disconnects.size(), 1u);
}

TEST_F(RealtimeClient, AnEventLoggedWhileTheLinkIsStillConnectingIsReportedAndDropped) {
    // A listener whose one place in its queue is taken lets the next connect hang until its time runs out.
    const int listener = socket(AF_INET, SOCK_STREAM, 0), filler = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(listener, generic, size) | listen(listener, 0) | getsockname(listener, generic, &size), 0);
    ASSERT_EQ(connect(filler, generic, size), 0);

    const Ref<KyrEvent::KyrEvent> link = Connect(ntohs(address.sin_port));
    // Gives the link's thread time to enter the connect before the event is logged.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    link->LogEvent("early", {});
    EXPECT_TRUE(TakeError("Log event error: The link is not connected"));
    {
        const std::scoped_lock lock(reports->mutex);
        // The empty list shows that the event was turned away during the connect and not after it
        // had failed.
        EXPECT_TRUE(reports->disconnects.empty()) << "the connect was still under way";
    }
    link->CloseThreads();
    close(filler);
    close(listener);
}

TEST_F(RealtimeClient, AfterTheServerHangsUpTheNextEventFailsAndTheLinkStaysDown) {
    EventServer server;
    const Ref<KyrEvent::KyrEvent> link = Connect(server.port);
    ASSERT_TRUE(Eventually([&] { return server.Received().size() == 38; }));
    server.Hangup();
    // Waiting for this line makes sure that the link has noticed the hang-up, so the event below
    // cannot race with it.
    ASSERT_TRUE(Eventually([&] { return WasLogged("Socket exception:101: The server closed the connection"); }));
    EXPECT_TRUE(TakeError("Socket exception:101:"));
    link->LogEvent("after", {});
    // Unlike the event after a stalled send, this one is reported, because no earlier event had
    // failed on this link.
    EXPECT_TRUE(TakeError("Log event error:"));
}

}  // namespace
