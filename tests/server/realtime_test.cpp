#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <future>
#include <optional>
#include <random>
#include <thread>

#include "apps/common/folders.h"
#include "engine/base/digest.h"
#include "platform/network/sockets.h"
#include "server/realtime/frame.h"
#include "server/realtime/realtime_listener.h"
#include "server/realtime/seating.h"
#include "server/store.h"
#include "support/loopback_client.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

const std::string applicationKey(Frame::KeySize, 'a');
// No token has this form, so a greeting that carries it is answered as soon as it is read.
const std::string unknownToken = "no one's";

std::string Greeting(const std::string& token) {
    return Frame{FrameHead::Connection, 1, applicationKey, token}.Encode();
}

std::string LogEvent(int32_t user, const std::string& key, const std::string& payload) {
    return Frame{FrameHead::LogEvent, user, key, payload}.Encode();
}

/// The JSON of an event named `name`, padded to `size` bytes.
std::string EventOfSize(const std::string& name, size_t size) {
    const std::string head = fmt::format(R"({{"Name":"{}","Parameter":[{{"Name":"pad","Value":")", name);
    const std::string tail = R"(","Type":"string"}]})";
    return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

/// Each record (or record with its sender) by its event's name and its size, short enough to read when a test fails.
std::vector<std::string> Described(const std::vector<std::string>& records) {
    std::vector<std::string> described;
    for (const std::string& record : records) {
        const size_t name = std::min(record.find(R"("Name":")") + 8, record.size());
        described.push_back(fmt::format("{} ({} bytes)",
                                        record.substr(name, std::min<size_t>(record.find('"', name) - name, 40)),
                                        record.size() - std::min(record.find('{'), record.size())));
    }
    return described;
}

std::string Anonymous(const std::string& payload) { return LogEvent(1, applicationKey, payload); }

/// Cuts the frames of `payloads` in two at every `step`-th place; the splitter must find those of `kept` each time.
void ExpectFoundWhereverCut(const std::vector<std::string>& payloads, const std::vector<std::string>& kept,
                            size_t step) {
    std::string stream;
    for (const std::string& payload : payloads) stream += LogEvent(0x0900, applicationKey, payload);
    for (size_t cut = 0; cut <= stream.size(); cut += step) {
        FrameSplitter splitter;
        std::vector<std::string> found;
        for (const std::string& piece : {stream.substr(0, cut), stream.substr(cut)})
            for (const Frame& frame : splitter.Feed(piece)) found.push_back(frame.payload);
        EXPECT_TRUE(found == kept) << cut << ": " << testing::PrintToString(Described(found));
    }
}

TEST(FrameSplitter, FindsTheSameFramesWhereverTheStreamIsCut) {
    const std::vector<std::string> payloads = {R"({"Name":"a}\"","Parameter":[{"Name":"b"}]})", R"({"Name":"c"})",
                                               "{}"};
    ExpectFoundWhereverCut(payloads, payloads, 1);
}

TEST(FrameSplitter, DropsAFramePastTheLimitWhereverTheStreamIsCut) {
    const std::vector<std::string> payloads = {R"({"Name":"before"})", EventOfSize("over", Frame::MaxPayloadSize + 1),
                                               EventOfSize("at the limit", Frame::MaxPayloadSize),
                                               R"({"Name":"after"})"};
    // Every place would take long; a step prime to the frames' sizes still cuts each stretch of them.
    ExpectFoundWhereverCut(payloads, {payloads[0], payloads[2], payloads[3]}, 37);
}

TEST(FrameSplitter, OnlyAFrameThatShowsNoEndOfItsOwnAsksForPatience) {
    const struct {
        std::string stream;
        bool needsPatience;
    } cases[] = {
        {Greeting("0123abcd"), true},
        {Greeting(""), true},
        {Anonymous("plain text"), true},
        {Anonymous(R"({"Name":"closed early"}, and more)"), true},
        {Anonymous(R"({"Name":"still open","Parameter":[{"Name":"}\"")"), false},
        {Anonymous(""), false},
        {Anonymous("").substr(0, 20), false},
    };
    for (const auto& [stream, needsPatience] : cases) {
        FrameSplitter splitter;
        const std::string text = stream.substr(std::min(Frame::HeaderSize, stream.size()));
        EXPECT_TRUE(splitter.Feed(stream).empty()) << text;
        EXPECT_EQ(splitter.NeedsPatience(), needsPatience) << text;
    }
}

TEST(RealtimeSeating, WhateverAGoneLinkStillBringsFindsItsAddressCounted) {
    Seating seating(8, 2, 4096);
    Seated only("127.0.0.2"), other("127.0.0.3");
    seating.Seat(only);
    seating.Seat(other);
    seating.Count(only, 40);
    // Let go while what it read waits to be kept: it holds its address, with what it takes itself, until released.
    seating.Unseat(only, 5000);
    EXPECT_EQ(seating.Of("127.0.0.2"), (std::pair<size_t, size_t>{0, 5040}));
    EXPECT_EQ(seating.Links(), 1u);
    // A read that had completed before it went brings more, then all is kept.
    seating.Count(only, 60);
    seating.Count(only, -100);
    seating.Reseat(only, Standing::Anonymous, Seating::Clock::now());
    EXPECT_EQ(seating.Of("127.0.0.2"), (std::pair<size_t, size_t>{0, 5000}));
    seating.Release(only);
    EXPECT_EQ(seating.Addresses(), 1u);
    EXPECT_EQ(seating.Of("127.0.0.2"), (std::pair<size_t, size_t>{0, 0}));

    // One let go holding nothing is forgotten at once; whatever comes later is counted under its address anew, and
    // forgotten once kept.
    seating.Unseat(other, 0);
    EXPECT_EQ(seating.Addresses(), 0u);
    seating.Count(other, 40);
    EXPECT_EQ(seating.Of("127.0.0.3"), (std::pair<size_t, size_t>{0, 40}));
    seating.Count(other, -40);
    seating.Release(other);
    seating.Unseat(other, 5000);
    EXPECT_EQ(seating.Addresses(), 0u);
    EXPECT_EQ(seating.RoomFor("127.0.0.3").givingWay, nullptr);
}

TEST(RealtimeSeating, WhatGoneLinksTakeCountsAgainstTheirAddresssShareAlone) {
    // Two places an address, a read of 4 KiB for each.
    Seating seating(8, 2, 4096);
    Seated open("127.0.0.2"), first("127.0.0.2"), second("127.0.0.2"), neighbour("127.0.0.3");
    for (Seated* link : {&open, &first, &second, &neighbour}) seating.Seat(*link);
    seating.Count(open, 4000);
    seating.Count(neighbour, 8000);
    seating.Count(first, 40);
    seating.Unseat(first, 4000);
    EXPECT_FALSE(seating.HoldsPastItsShare(first));
    seating.Count(second, 40);
    seating.Unseat(second, 4000);
    EXPECT_TRUE(seating.HoldsPastItsShare(second));
    EXPECT_FALSE(seating.HoldsPastItsShare(neighbour));
    // Once the newer has dropped its frames and gone, the older holds within the share again.
    seating.Count(second, -40);
    EXPECT_TRUE(seating.HoldsPastItsShare(first));
    seating.Release(second);
    EXPECT_FALSE(seating.HoldsPastItsShare(first));
}

TEST(RealtimeSeating, RoomIsMadeFromTheNewcomersOwnAddressOrTheOneThatHoldsTheMost) {
    Seating seating(4, 3, 4096);
    const auto now = Seating::Clock::now();
    Seated quiet("127.0.0.2"), player("127.0.0.2"), silent("127.0.0.2"), other("127.0.0.3");
    for (Seated* link : {&quiet, &player, &silent, &other}) seating.Seat(*link);
    seating.Reseat(quiet, Standing::Anonymous, now - 1min);
    seating.Reseat(player, Standing::Identified, now - 2min);
    seating.Reseat(silent, Standing::NotGreeted, now);
    seating.Reseat(other, Standing::NotGreeted, now - 3min);
    const auto expectRoom = [&](const std::string& newcomer, bool admitted, const Seated* givingWay) {
        const Seating::Room room = seating.RoomFor(newcomer);
        EXPECT_EQ(room.admitted, admitted) << newcomer;
        EXPECT_EQ(room.givingWay, givingWay) << newcomer;
    };
    // Its own address holds its share: that gives way, the link that never greeted first.
    expectRoom("127.0.0.2", true, &silent);
    // Every place taken: the address that holds the most gives way, though another's link is quieter.
    expectRoom("127.0.0.4", true, &silent);
    expectRoom("127.0.0.3", true, &silent);
    seating.Unseat(silent, 0);
    expectRoom("127.0.0.4", true, nullptr);
    Seated newcomer("127.0.0.4");
    seating.Seat(newcomer);
    // With as many as any other but one, the newcomer's own address gives way.
    expectRoom("127.0.0.3", true, &other);
    // A link whose greeting gave it no identity before a player's, though the player's is quieter.
    expectRoom("127.0.0.5", true, &quiet);
    seating.Unseat(quiet, 0);
    Seated another("127.0.0.5");
    seating.Seat(another);
    // Every address holds one: a newcomer whose address holds none goes itself.
    expectRoom("127.0.0.6", false, nullptr);
}

/// Holds the store's writer from its making until `Release`, so that every record read meanwhile waits to be kept.
class WriterHeld {
public:
    explicit WriterHeld(Store& store)
        : holder([this, &store] {
              store.Transact([&] {
                  // A write makes the transaction the writer's.
                  store.database.Run("DELETE FROM reports WHERE 0");
                  held.set_value();
                  release.get_future().wait();
              });
          }) {
        held.get_future().wait();
    }
    WriterHeld(const WriterHeld&) = delete;
    ~WriterHeld() { Release(); }

    void Release() {
        if (!holder.joinable()) return;
        release.set_value();
        holder.join();
    }

private:
    std::promise<void> held, release;
    std::thread holder;
};

/// Whether the system still holds an open TCP connection whose peer is `address` (IPv4): one that a reset has
/// reached is no longer listed.
bool ConnectedWith(const std::string& address) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        unsigned remote = 0, state = 0;
        if (std::sscanf(line.c_str(), "%*s %*x:%*x %x:%*x %x", &remote, &state) == 2 && state == 1 &&
            remote == inet_addr(address.c_str()))
            return true;
    }
    return false;
}

class RealtimeTest : public testing::Test {
protected:
    RealtimeTest() {
        store.Transact([this] {
            store.database.Run("INSERT INTO users (id, name, country) VALUES (1001, '', '')");
            store.database.Run("INSERT INTO tokens (digest, user) VALUES (?, 1001)", {Sha256Hex("good")});
        });
        EXPECT_TRUE(socket.Connect("127.0.0.1", listener.TcpPort(), 3s));
    }

    std::string Greet(const std::string& token) {
        socket.Send(Greeting(token), 3s);
        return socket.Receive(1024);
    }

    /// The next answers, however the reads cut them.
    std::vector<Frame> Answers(size_t count) {
        std::string bytes;
        while (bytes.size() < count * Frame::HeaderSize) {
            const std::string read = socket.Receive(1024);
            if (read.empty()) break;
            bytes += read;
        }
        std::vector<Frame> answers;
        for (size_t at = 0; at < bytes.size(); at += Frame::HeaderSize)
            answers.push_back(Frame::Decode(std::string_view(bytes).substr(at, Frame::HeaderSize)).value());
        return answers;
    }

    /// The answer to a greeting on `link`, which also shows that every frame sent before it has been handled. It may
    /// wait for its link's turn behind others' records, so the wait gives up only once the store has kept nothing new
    /// for ten seconds.
    std::optional<Frame> GreetOn(LoopbackConnection& link, const std::string& token) {
        link.Send(Greeting(token));
        std::string answer;
        int64_t newest = Newest();
        for (auto lastNews = std::chrono::steady_clock::now();
             answer.size() < Frame::HeaderSize && std::chrono::steady_clock::now() < lastNews + 10s;) {
            const std::string read = link.Read(Frame::HeaderSize - answer.size(), 100ms);
            answer += read;
            // A closed link answers every read at once, and empty.
            if (read.empty()) std::this_thread::sleep_for(10ms);
            if (const int64_t now = Newest(); now != newest) {
                newest = now;
                lastNews = std::chrono::steady_clock::now();
            }
        }
        return Frame::Decode(answer);
    }

    std::vector<std::string> Kept() {
        return Records("SELECT ifnull(user, 'nobody') || ' ' || body FROM reports ORDER BY id");
    }

    /// Each record handed to the store, pushed out or not, once `KeepEveryRecordHanded` has run.
    std::vector<std::string> Handed() {
        return Records("SELECT ifnull(user, 'nobody') || ' ' || body FROM handed ORDER BY id");
    }

    std::vector<std::string> Records(Sql query) {
        std::vector<std::string> records;
        store.Transact([&] {
            records.clear();
            for (const Row& row : store.database.Run(query)) records.push_back(row.Text(0));
        });
        return records;
    }

    /// Copies every record that the store is given into a table where none is pushed out by a later one.
    void KeepEveryRecordHanded() {
        store.Transact([this] {
            store.database.Run("CREATE TABLE handed (id INTEGER PRIMARY KEY, user INTEGER, body TEXT)");
            store.database.Run(
                "CREATE TRIGGER hand AFTER INSERT ON reports "
                "BEGIN INSERT INTO handed (user, body) VALUES (new.user, new.body); END");
        });
    }

    /// The records kept once `last` is among them, or once the store has taken nothing new for ten seconds: the wait
    /// follows the listener's work, however slow the machine makes it.
    std::vector<std::string> KeptBy(const std::string& last) {
        std::vector<std::string> records = Kept();
        int64_t newest = Newest();
        for (auto lastNews = std::chrono::steady_clock::now();
             std::find(records.begin(), records.end(), last) == records.end() &&
             std::chrono::steady_clock::now() < lastNews + 10s;) {
            std::this_thread::sleep_for(10ms);
            records = Kept();
            if (const int64_t now = Newest(); now != newest) {
                newest = now;
                lastNews = std::chrono::steady_clock::now();
            }
        }
        return records;
    }

    /// The id of the newest record kept, which grows while the listener hands records to the store.
    int64_t Newest() {
        int64_t newest = 0;
        store.Transact([&] { newest = store.database.First("SELECT ifnull(max(id), 0) FROM reports")->Integer(0); });
        return newest;
    }

    TemporaryFolder folder;
    Store store{folder.Path(), {}, [] { return 0; }};
    // The links of these cases that send without greeting are held to no greeting time, however slow the machine.
    RealtimeListener listener{store, applicationKey, "127.0.0.1", 0, 0, {.greeting = 1h}};
    platform::TcpSocket socket;
};

TEST_F(RealtimeTest, AGoodTokenGetsAnIdentityAndOnlyKnownKeysAreHeard) {
    const std::string answer = Greet("good");
    ASSERT_EQ(answer.size(), 38u);
    EXPECT_EQ(answer.substr(0, 6), "\3\0\xe9\3\0\0"s);

    const std::string key = answer.substr(6);
    socket.Send(LogEvent(1001, key, "{1}") + LogEvent(1002, key, "{2}") + LogEvent(1001, applicationKey, "{3}") +
                    LogEvent(1, applicationKey, "{4}"),
                3s);
    Greet(unknownToken);  // Its answer shows that the frames before it have been handled.
    EXPECT_EQ(Kept(), (std::vector<std::string>{"1001 {1}", "nobody {4}"}));
}

TEST_F(RealtimeTest, EveryFrameIsKeptWholeWhereverTheReadsCutTheStream) {
    const std::string key = Greet("good").substr(6);
    std::vector<std::string> expected;
    const auto frame = [&](const std::string& payload) {
        expected.push_back("1001 " + payload);
        return LogEvent(1001, key, payload);
    };
    const auto event = [](const std::string& name) { return fmt::format(R"({{"Name":"{}","Parameter":[]}})", name); };

    std::string burst;
    for (int i = 0; i < 200; ++i) {
        burst += frame(event(fmt::format("event {}", i)));
        if (i == 100) burst += frame(event(std::string(6000, 'x')));
    }
    socket.Send(burst, 3s);

    const std::string cut = frame(event("cut across two writes"));
    socket.Send(cut.substr(0, 60), 3s);
    // Long enough for the listener to read the first part on its own.
    std::this_thread::sleep_for(50ms);
    std::string after = cut.substr(60);
    for (int i = 0; i < 5; ++i) after += frame(event(fmt::format("after the cut {}", i)));
    socket.Send(after, 3s);

    Greet(unknownToken);
    EXPECT_EQ(Kept(), expected);

    // Text that is not JSON could always grow, so it is whole only when its sender pauses or, here, closes.
    LoopbackConnection("127.0.101.2", listener.TcpPort()).Send(Anonymous("plain text"));
    EXPECT_EQ(KeptBy("nobody plain text").back(), "nobody plain text");
}

TEST_F(RealtimeTest, AGoodGreetingIsAnsweredWithAnIdentityWhereverItIsCut) {
    const std::string token = SecureRandomHex(32);
    store.Transact(
        [&] { store.database.Run("INSERT INTO tokens (digest, user) VALUES (?, 1001)", {Sha256Hex(token)}); });
    const std::string greeting = Greeting(token);

    std::vector<LoopbackConnection> links;
    for (size_t cut = 1; cut < greeting.size(); ++cut) {
        links.emplace_back("127.0.100.1", listener.TcpPort());
        links.back().Send(greeting.substr(0, cut));
    }
    // Long enough for the listener to read each first part on its own.
    std::this_thread::sleep_for(50ms);
    for (size_t cut = 1; cut < greeting.size(); ++cut) links.at(cut - 1).Send(greeting.substr(cut));

    std::vector<size_t> refused;
    for (size_t cut = 1; cut < greeting.size(); ++cut) {
        const auto answer = Frame::Decode(links.at(cut - 1).Read(Frame::HeaderSize, 3s));
        if (!answer || answer->head != FrameHead::SecureKeyCreated || answer->userId != 1001) refused.push_back(cut);
    }
    EXPECT_EQ(refused, std::vector<size_t>{}) << "of " << links.size() << " cuts";
}

TEST_F(RealtimeTest, ARecordIsKeptUpToTheLimitAndRefusedPastItHoweverTheReadsFall) {
    // The store keeps only an address's newest records; what matters here is what the listener hands it.
    KeepEveryRecordHanded();
    LoopbackConnection link("127.0.101.1", listener.TcpPort());
    std::vector<std::string> expected;
    std::string burst;
    for (int i = 0; i < 200; ++i) {
        expected.push_back("nobody " + EventOfSize(fmt::format("whole {}", i), Frame::MaxPayloadSize));
        burst += Anonymous(expected.back().substr(7));
    }
    link.Send(burst);
    ASSERT_TRUE(GreetOn(link, "good")) << "the link was closed";
    EXPECT_EQ(Described(Handed()), Described(expected));

    const std::string over = Anonymous(EventOfSize("over", Frame::MaxPayloadSize + 1));
    link.Send(over);
    // Long enough for the listener to read it on its own.
    std::this_thread::sleep_for(50ms);
    link.Send(Anonymous(R"({"Name":"before"})") + over + Anonymous(R"({"Name":"after"})"));
    ASSERT_TRUE(GreetOn(link, "good")) << "the link was closed";
    expected.insert(expected.end(), {R"(nobody {"Name":"before"})", R"(nobody {"Name":"after"})"});
    EXPECT_EQ(Described(Handed()), Described(expected));
}

TEST_F(RealtimeTest, ADatagramIsKeptWholeOrNotAtAll) {
    std::vector<std::string> expected;
    for (const size_t size : {size_t{6000}, Frame::MaxPayloadSize, Frame::MaxPayloadSize + 1, size_t{60000}}) {
        const std::string payload = EventOfSize(fmt::format("{} bytes", size), size);
        if (size <= Frame::MaxPayloadSize) expected.push_back("nobody " + payload);
        ASSERT_TRUE(SendDatagramOverLoopback("127.0.102.1", listener.UdpPort(), Anonymous(payload)));
    }
    expected.push_back(R"(nobody {"Name":"last"})");
    ASSERT_TRUE(SendDatagramOverLoopback("127.0.102.1", listener.UdpPort(), Anonymous(R"({"Name":"last"})")));

    EXPECT_EQ(Described(KeptBy(expected.back())), Described(expected));
}

TEST_F(RealtimeTest, ARecordWhoseRestComesLateIsKeptWholeOnce) {
    struct Late {
        std::chrono::milliseconds after;
        LoopbackConnection link;
        std::string key, rest;
    };
    std::vector<Late> links;
    std::vector<std::string> expected;
    for (const auto after : {300ms, 2000ms, 30000ms}) {
        links.push_back({after, LoopbackConnection(fmt::format("127.0.110.{}", links.size() + 1), listener.TcpPort())});
        const auto identity = GreetOn(links.back().link, "good");
        ASSERT_TRUE(identity && identity->head == FrameHead::SecureKeyCreated);
        links.back().key = identity->key;
    }
    const auto start = std::chrono::steady_clock::now();
    for (Late& late : links) {
        const std::string name = fmt::format("late by {} ms", late.after.count());
        const std::string record = EventOfSize(name, 3000), next = fmt::format(R"({{"Name":"after {}"}})", name);
        const std::string frame = LogEvent(1001, late.key, record);
        late.link.Send(frame.substr(0, frame.size() / 2));
        late.rest = frame.substr(frame.size() / 2) + LogEvent(1001, late.key, next);
        expected.insert(expected.end(), {"1001 " + record, "1001 " + next});
    }
    // As a segment that is lost and sent again comes, however late: the rest of each record follows its first half.
    for (Late& late : links) {
        std::this_thread::sleep_until(start + late.after);
        late.link.Send(late.rest);
    }
    for (Late& late : links) ASSERT_TRUE(GreetOn(late.link, "good")) << "the link was closed";
    EXPECT_TRUE(Kept() == expected) << testing::PrintToString(Described(Kept()));
}

TEST_F(RealtimeTest, AGreetedLinkOutlastsEveryDeadlineTheListenerIsGiven) {
    RealtimeListener limited{
        store, applicationKey, "127.0.0.1", 0, 0, {.total = 8, .perAddress = 4, .greeting = 200ms}};
    LoopbackConnection player("127.0.111.1", limited.TcpPort()), refused("127.0.111.2", limited.TcpPort()),
        silent("127.0.111.3", limited.TcpPort()), anonymous("127.0.111.4", limited.TcpPort());
    const auto identity = GreetOn(player, "good");
    ASSERT_TRUE(identity && identity->head == FrameHead::SecureKeyCreated);
    ASSERT_TRUE(GreetOn(refused, unknownToken));
    anonymous.Send(Anonymous(R"({"Name":"never greeted"})"));

    // Those that never greeted are let go at the greeting time, whatever they sent.
    EXPECT_TRUE(silent.ClosedWithin(3s));
    EXPECT_TRUE(anonymous.ClosedWithin(3s));
    KeptBy(R"(nobody {"Name":"never greeted"})");
    // The others, quiet for five times as long, are still heard.
    std::this_thread::sleep_for(5 * 200ms);
    player.Send(LogEvent(1001, identity->key, R"({"Name":"after the pause"})"));
    refused.Send(Anonymous(R"({"Name":"refused, after the pause"})"));
    ASSERT_TRUE(GreetOn(player, "good")) << "a greeted link was closed";
    ASSERT_TRUE(GreetOn(refused, unknownToken)) << "a greeted link was closed";
    EXPECT_EQ(Kept(),
              (std::vector<std::string>{R"(nobody {"Name":"never greeted"})", R"(1001 {"Name":"after the pause"})",
                                        R"(nobody {"Name":"refused, after the pause"})"}));
}

TEST_F(RealtimeTest, SilentLinksOnEveryPlaceGiveWayToPlayers) {
    RealtimeListener shared{store, applicationKey, "127.0.0.1", 0, 0, SharedRealtimeLimits};
    std::vector<LoopbackConnection> silent;
    for (int address = 1; address <= 33; ++address)
        for (int link = 0; link < SharedRealtimeLimits.perAddress; ++link)
            silent.emplace_back(fmt::format("127.0.112.{}", address), shared.TcpPort());

    std::vector<std::string> expected;
    std::vector<std::pair<LoopbackConnection, std::string>> players;
    for (int player = 1; player <= 10; ++player) {
        LoopbackConnection link(fmt::format("127.0.113.{}", player), shared.TcpPort());
        const auto identity = GreetOn(link, "good");
        if (!identity || identity->head != FrameHead::SecureKeyCreated) continue;
        expected.push_back(fmt::format(R"(1001 {{"Name":"player {}"}})", player));
        link.Send(LogEvent(1001, identity->key, expected.back().substr(5)));
        players.emplace_back(std::move(link), identity->key);
    }
    ASSERT_EQ(players.size(), 10u);
    for (auto& [link, key] : players) EXPECT_TRUE(GreetOn(link, "good")) << "a player was closed";
    EXPECT_EQ(Kept(), expected);
    // Those that gave way were silent ones, 42 in all, from the addresses that held the most.
    const auto closed = [&silent] {
        return std::count_if(silent.begin(), silent.end(),
                             [](LoopbackConnection& link) { return link.ClosedWithin(0ms); });
    };
    auto count = closed();
    for (const auto start = std::chrono::steady_clock::now();
         count < 42 && std::chrono::steady_clock::now() < start + 3s; count = closed())
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(count, 42);
}

TEST_F(RealtimeTest, RoomIsMadeFromTheAddressThatHoldsTheMostLinksFromThoseThatNeverGreetedFirst) {
    RealtimeListener limited{store, applicationKey, "127.0.0.1", 0, 0, {.total = 5, .perAddress = 3}};
    const auto greeted = [&](const std::string& from) {
        LoopbackConnection link(from, limited.TcpPort());
        EXPECT_TRUE(GreetOn(link, "good"));
        return link;
    };
    LoopbackConnection quiet = greeted("127.0.114.1"), first = greeted("127.0.114.2"), second = greeted("127.0.114.2"),
                       other = greeted("127.0.114.3");
    LoopbackConnection silent("127.0.114.2", limited.TcpPort());
    // Past its address's share, a newcomer takes the place of its own address's link that has not greeted, though
    // others are quieter.
    LoopbackConnection third = greeted("127.0.114.2");
    EXPECT_TRUE(silent.ClosedWithin(3s));
    // All five places are taken: room is made from the address that holds the most, though the link quiet longest
    // is another's.
    LoopbackConnection fourth = greeted("127.0.114.4");
    EXPECT_TRUE(first.ClosedWithin(3s));
    // With as many as any other, the newcomer's own address gives way.
    LoopbackConnection fifth = greeted("127.0.114.4");
    EXPECT_TRUE(fourth.ClosedWithin(3s));
    LoopbackConnection sixth = greeted("127.0.114.5");
    EXPECT_TRUE(second.ClosedWithin(3s));
    // Once every address holds one, a newcomer whose address holds no other goes itself.
    LoopbackConnection seventh("127.0.114.6", limited.TcpPort());
    EXPECT_TRUE(seventh.ClosedWithin(3s));
    for (LoopbackConnection* link : {&quiet, &other, &third, &fifth, &sixth})
        EXPECT_TRUE(GreetOn(*link, "good")) << "a link that should have stayed was closed";
}

TEST_F(RealtimeTest, QuietPlayersKeepTheirLinksWhenGreetingLinksTakeEveryPlace) {
    constexpr RealtimeLimits limits{.total = 32, .perAddress = 8};
    // Players of a shared backend greet without a token that it knows; those of a local one with theirs. The flood
    // greets as either would.
    for (const auto& [floodToken, net] : {std::pair{unknownToken, 140}, std::pair{"good"s, 142}}) {
        SCOPED_TRACE(floodToken);
        RealtimeListener limited{store, applicationKey, "127.0.0.1", 0, 0, limits};
        struct Player {
            LoopbackConnection link;
            std::string token;
            std::optional<Frame> identity;
        };
        std::vector<Player> players;
        const auto join = [&](const std::string& token) {
            Player& player = players.emplace_back(
                Player{{fmt::format("127.0.{}.{}", net, players.size() + 1), limited.TcpPort()}, token, {}});
            player.identity = GreetOn(player.link, token);
            ASSERT_TRUE(player.identity) << "player " << players.size();
        };
        for (int player = 0; player < 8; ++player) join(player % 2 ? "good" : unknownToken);
        std::vector<LoopbackConnection> flood;
        for (int address = 1; address <= 5; ++address)
            for (int link = 0; link < limits.perAddress; ++link) {
                // Its answer, or its end when it gave way itself.
                flood.emplace_back(fmt::format("127.0.{}.{}", net + 1, address), limited.TcpPort())
                    .Send(Greeting(floodToken));
                flood.back().Read(Frame::HeaderSize, 3s);
            }
        join("good");

        std::vector<std::string> expected;
        for (Player& player : players) {
            const bool identified = player.identity->head == FrameHead::SecureKeyCreated;
            const std::string record = fmt::format(R"({{"Name":"player {}"}})", expected.size() + 1);
            expected.push_back((identified ? "1001 " : "nobody ") + record);
            player.link.Send(identified ? LogEvent(1001, player.identity->key, record) : Anonymous(record));
        }
        for (Player& player : players) EXPECT_TRUE(GreetOn(player.link, player.token)) << "a player was closed";
        std::vector<std::string> kept;
        for (const std::string& record : Kept())
            if (record.find("player") != std::string::npos) kept.push_back(record);
        // Each player's in its turn, not in the order sent.
        std::sort(kept.begin(), kept.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(kept, expected);
        store.Transact([this] { store.database.Run("DELETE FROM reports"); });
    }
}

TEST_F(RealtimeTest, ALinkThatGivesWayKeepsWhatItReadOnlyWithinItsAddresssShare) {
    constexpr RealtimeLimits limits{.total = 64, .perAddress = 2, .greeting = 1h};
    RealtimeListener limited{store, applicationKey, "127.0.0.1", 0, 0, limits};
    LoopbackConnection player("127.0.144.1", limited.TcpPort());
    const auto identity = GreetOn(player, "good");
    ASSERT_TRUE(identity && identity->head == FrameHead::SecureKeyCreated);

    // With the store's writer held, every record read waits to be kept.
    std::promise<void> held, release;
    std::thread holder([&] {
        store.Transact([&] {
            store.database.Run("INSERT INTO users (id, name, country) VALUES (1002, '', '')");
            held.set_value();
            release.get_future().wait();
        });
    });
    held.get_future().wait();
    // Each link greets, which is answered at once, and sends records in the same write; then the next takes its
    // place.
    constexpr int Links = 40, RecordsEach = 10;
    const size_t frameSize = Anonymous(EventOfSize("link 00 record 0", 300)).size();
    std::vector<LoopbackConnection> floods;
    std::vector<std::string> expected;
    for (int link = 0; link < Links; ++link) {
        std::string frames = Greeting(unknownToken);
        for (int record = 0; record < RecordsEach; ++record)
            frames += Anonymous(EventOfSize(fmt::format("link {:02} record {}", link, record), 300));
        floods.emplace_back("127.0.145.1", limited.TcpPort()).Send(frames);
        floods.back().Read(Frame::HeaderSize, 3s);
        if (link % 10 == 0) {
            expected.push_back(fmt::format(R"(1001 {{"Name":"player {}"}})", link));
            player.Send(LogEvent(1001, identity->key, expected.back().substr(5)));
        }
    }
    release.set_value();
    holder.join();

    ASSERT_TRUE(GreetOn(player, "good"));
    // The last link's records come after those of every link before it.
    ASSERT_TRUE(GreetOn(floods.back(), unknownToken));
    std::vector<std::string> players;
    int flooded = 0;
    for (const std::string& record : Kept())
        if (record.starts_with("1001 "))
            players.push_back(record);
        else
            ++flooded;
    EXPECT_EQ(players, expected);
    // The address's share is a read of 4 KiB for each of its places; its two links still open may hold as much again.
    EXPECT_LE(flooded, static_cast<int>(2 * limits.perAddress * 4096 / frameSize)) << "of " << Links * RecordsEach;
}

TEST_F(RealtimeTest, ALinkThatGaveWayCountsAgainstItsAddresssShareByTheMemoryItTakes) {
    constexpr RealtimeLimits limits{.total = 64, .perAddress = 2, .greeting = 1h};
    RealtimeListener limited{store, applicationKey, "127.0.0.1", 0, 0, limits};
    WriterHeld writer(store);
    // Each link greets, which is answered at once, and sends one small record in the same write; then the next takes
    // its place, and the one that gave way holds a batch of a few bytes.
    constexpr int Links = 100;
    std::vector<LoopbackConnection> links;
    for (int link = 0; link < Links; ++link) {
        links.emplace_back("127.0.149.1", limited.TcpPort())
            .Send(Greeting(unknownToken) + Anonymous(fmt::format(R"({{"Name":"link {}"}})", link)));
        links.back().Read(Frame::HeaderSize, 3s);
    }
    writer.Release();

    ASSERT_TRUE(GreetOn(links.back(), unknownToken));
    // Each link that gave way takes more than 1 KiB however little it read: the address's share of 8 KiB holds at
    // most eight of them, beside its two open links.
    EXPECT_LE(Kept().size(), static_cast<size_t>(2 + limits.perAddress * 4096 / 1024)) << "of " << Links;
}

TEST_F(RealtimeTest, WhatALinkSentPastItsLastReadBeforeItsPeerResetItIsNotKept) {
    const std::string first = EventOfSize("record 000", 100);
    LoopbackConnection link("127.0.146.1", listener.TcpPort());
    WriterHeld writer(store);
    // A greeting and a record in one small write, which the listener reads whole: the answer shows that it has, and the
    // record then waits to be kept, so that nothing more is read meanwhile.
    ASSERT_TRUE(link.Send(Greeting(unknownToken) + Anonymous(first)));
    ASSERT_EQ(link.Read(Frame::HeaderSize, 3s).size(), Frame::HeaderSize);
    // What the system holds for the link when its peer resets it.
    std::string rest;
    for (int record = 1; rest.size() < (16 << 10); ++record)
        rest += Anonymous(EventOfSize(fmt::format("record {:03}", record), 100));
    ASSERT_TRUE(link.Send(rest));
    link.Reset();
    for (const auto start = std::chrono::steady_clock::now();
         ConnectedWith("127.0.146.1") && std::chrono::steady_clock::now() < start + 3s;)
        std::this_thread::sleep_for(1ms);
    writer.Release();

    KeptBy("nobody " + first);
    // Until the store has kept nothing new for a second.
    for (int64_t newest = -1; newest != Newest(); std::this_thread::sleep_for(1s)) newest = Newest();
    EXPECT_EQ(Described(Kept()), Described({"nobody " + first}));
}

TEST_F(RealtimeTest, LinksThatComeAndGoEveryWayLeaveTheListenerServing) {
    // Short deadlines and a small limit, so that links are let go while their reads, keeps and patience are under way.
    constexpr RealtimeLimits limits{.total = 8, .perAddress = 2, .greeting = 20ms};
    RealtimeListener limited{store, applicationKey, "127.0.0.1", 0, 0, limits};
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(fmt::format("seed {}", seed));
    const std::string record = Anonymous(R"({"Name":"a life"})");
    std::atomic<int> lived = 0;
    std::vector<std::thread> lives;
    // Twelve lives at a time from nine addresses, so that some give way to their own and some to others'.
    for (int life = 0; life < 12; ++life)
        lives.emplace_back([&, life] {
            std::mt19937 random(seed + life);
            const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
            const std::string from = fmt::format("127.0.147.{}", 1 + life % 9);
            for (const auto end = std::chrono::steady_clock::now() + 3s; std::chrono::steady_clock::now() < end;) {
                std::optional<LoopbackConnection> link;
                try {
                    link.emplace(from, limited.TcpPort());
                } catch (const std::runtime_error&) {
                    continue;
                }
                ++lived;
                for (int step = static_cast<int>(random() % 6); step > 0; --step) {
                    std::string bytes;
                    if (chance(20)) bytes += Greeting(chance(50) ? "good" : unknownToken);
                    for (int whole = static_cast<int>(random() % 20); whole > 0; --whole) bytes += record;
                    // Part of a record, whose rest waits; or text that shows no end, which waits for a pause.
                    if (chance(30)) bytes += record.substr(0, 1 + random() % (record.size() - 1));
                    if (chance(10)) bytes += Anonymous("no end of its own");
                    link->Send(bytes);
                    // Records one by one without a pause, so that reads and keeps follow each other when the link
                    // is let go.
                    if (chance(30))
                        for (int more = static_cast<int>(random() % 400); more > 0 && link->Send(record); --more) {
                        }
                    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 30));
                }
                if (chance(40))
                    link->Reset();
                else if (chance(50))
                    link->ClosedWithin(std::chrono::milliseconds(random() % 50));
            }
        });
    for (std::thread& life : lives) life.join();

    // Every place is free again: as many players as there are places, each on an address of its own, keep theirs. The
    // links of the lives may hold theirs until what they read has been kept, so a player that is let go at once
    // tries again, for at most ten seconds.
    std::vector<LoopbackConnection> players;
    for (const auto start = std::chrono::steady_clock::now();
         players.size() < static_cast<size_t>(limits.total) && std::chrono::steady_clock::now() < start + 10s;) {
        LoopbackConnection player(fmt::format("127.0.148.{}", players.size() + 1), limited.TcpPort());
        player.Send(Greeting("good"));
        if (const auto identity = Frame::Decode(player.Read(Frame::HeaderSize, 1s));
            identity && identity->head == FrameHead::SecureKeyCreated)
            players.push_back(std::move(player));
    }
    EXPECT_EQ(players.size(), static_cast<size_t>(limits.total)) << "after " << lived << " lives";
    for (LoopbackConnection& player : players) EXPECT_FALSE(player.ClosedWithin(0ms));
}

TEST_F(RealtimeTest, BesideAFloodPlayersAreAnsweredAtOnceAndTheirRecordsKeptInTheirTurn) {
    // Held to no greeting time, so that the flood goes on for as long as the players take.
    std::optional<RealtimeListener> flooded;
    flooded.emplace(store, applicationKey, "127.0.0.1", 0, 0, RealtimeLimits{.perAddress = 32, .greeting = 1h});
    std::string burst;
    for (int i = 0; burst.size() < (64 << 10); ++i) burst += Anonymous(fmt::format(R"({{"Name":"flood {}"}})", i));
    std::atomic<bool> flooding = true;
    std::vector<std::thread> floods;
    for (int link = 0; link < 128; ++link)
        floods.emplace_back([&, from = fmt::format("127.0.115.{}", 1 + link % 4), port = flooded->TcpPort()] {
            try {
                LoopbackConnection flood(from, port);
                while (flooding && flood.Send(burst)) {
                }
            } catch (const std::runtime_error&) {
                // Too late to connect: the listener has gone.
            }
        });
    // Until the flood is in full swing.
    for (const auto start = std::chrono::steady_clock::now();
         Newest() < 10'000 && std::chrono::steady_clock::now() < start + 1min;)
        std::this_thread::sleep_for(10ms);

    std::vector<std::chrono::milliseconds> waits;
    // How many of the flood's records were kept while a player's first waited.
    std::vector<int64_t> passedBy;
    std::vector<std::string> expected;
    // Apart, so that the floods are stopped however the players fare.
    const auto play = [&] {
        for (int player = 1; player <= 10; ++player) {
            LoopbackConnection link(fmt::format("127.0.116.{}", player), flooded->TcpPort());
            const auto sent = std::chrono::steady_clock::now();
            const auto identity = GreetOn(link, "good");
            waits.push_back(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent));
            ASSERT_TRUE(identity && identity->head == FrameHead::SecureKeyCreated) << "player " << player;
            const int64_t before = Newest();
            for (int record = 0; record < 3; ++record) {
                expected.push_back(fmt::format(R"(1001 {{"Name":"player {} record {}"}})", player, record));
                link.Send(LogEvent(1001, identity->key, expected.back().substr(5)));
            }
            ASSERT_TRUE(GreetOn(link, "good")) << "player " << player;
            store.Transact([&] {
                passedBy.push_back(
                    store.database
                        .First("SELECT id FROM reports WHERE body = ?", {expected.at(expected.size() - 3).substr(5)})
                        ->Integer(0) -
                    before);
            });
        }
    };
    play();
    flooding = false;
    flooded.reset();  // which lets the floods' last writes fail
    for (std::thread& flood : floods) flood.join();

    EXPECT_LT(*std::max_element(waits.begin(), waits.end()), 100ms) << testing::PrintToString(waits);
    // A batch for each flooding address and one under way, each at most a read of 4 KiB, and a few more: not one for
    // each flooding link.
    EXPECT_LT(*std::max_element(passedBy.begin(), passedBy.end()),
              10 * 4096 / Anonymous(R"({"Name":"flood 0"})").size())
        << testing::PrintToString(passedBy);
    std::vector<std::string> players;
    for (const std::string& record : Kept())
        if (record.starts_with("1001 ")) players.push_back(record);
    EXPECT_EQ(players, expected);
}

TEST_F(RealtimeTest, ARecordThatTheStoreRefusesUndoesNoneBeforeIt) {
    store.Transact([this] {
        store.database.Run(
            "CREATE TRIGGER refuse BEFORE INSERT ON reports WHEN new.body = '{\"Name\":\"refused\"}' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    });
    LoopbackConnection link("127.0.117.1", listener.TcpPort());
    std::string frames;
    for (const char* name : {"first", "second", "refused", "after"})
        frames += Anonymous(fmt::format(R"({{"Name":"{}"}})", name));
    link.Send(frames);
    EXPECT_TRUE(link.ClosedWithin(3s));
    EXPECT_EQ(Kept(), (std::vector<std::string>{R"(nobody {"Name":"first"})", R"(nobody {"Name":"second"})"}));
}

TEST_F(RealtimeTest, AnAnonymousFloodPushesOutOnlyItsOwnAddresssRecords) {
    LoopbackConnection player("127.0.91.1", listener.TcpPort()), neighbour("127.0.91.2", listener.TcpPort()),
        flood("127.0.91.3", listener.TcpPort());
    ASSERT_TRUE(player.Send(Greeting("good")));
    const std::string identity = player.Read(Frame::HeaderSize, 3s);
    ASSERT_EQ(identity.size(), Frame::HeaderSize);
    std::vector<std::string> others;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(player.Send(LogEvent(1001, identity.substr(6), fmt::format("{{player {}}}", i))));
        ASSERT_TRUE(neighbour.Send(LogEvent(1, applicationKey, fmt::format("{{neighbour {}}}", i))));
        others.push_back(fmt::format("1001 {{player {}}}", i));
        others.push_back(fmt::format("nobody {{neighbour {}}}", i));
    }
    KeptBy("1001 {player 2}");
    ASSERT_EQ(KeptBy("nobody {neighbour 2}").size(), others.size());

    constexpr int Flooded = 10'000;
    std::string burst;
    for (int i = 0; i < Flooded; ++i) burst += LogEvent(1, applicationKey, fmt::format(R"({{"Name":"flood {}"}})", i));
    ASSERT_TRUE(flood.Send(burst));
    const std::vector<std::string> kept = KeptBy(fmt::format(R"(nobody {{"Name":"flood {}"}})", Flooded - 1));

    for (const std::string& record : others) EXPECT_NE(std::find(kept.begin(), kept.end(), record), kept.end());
    // What the flood keeps of its own is its newest, up to its address's share.
    const auto flooded = static_cast<int>(kept.size() - others.size());
    EXPECT_LT(flooded, Flooded / 2);
    EXPECT_EQ(kept.at(others.size()), fmt::format(R"(nobody {{"Name":"flood {}"}})", Flooded - flooded));
}

TEST_F(RealtimeTest, AConnectionFrameSentWithAnotherIsAnsweredOnce) {
    socket.Send(Greeting("good") + LogEvent(1, applicationKey, "{0}"), 3s);
    const std::vector<Frame> identity = Answers(1);
    ASSERT_EQ(identity.size(), 1u);
    EXPECT_EQ(identity[0].head, FrameHead::SecureKeyCreated);

    socket.Send(LogEvent(1001, identity[0].key, "{1}"), 3s);
    socket.Send(Greeting(unknownToken), 3s);
    const std::vector<Frame> next = Answers(1);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].head, FrameHead::ErrorTcpAuth);
    EXPECT_EQ(Kept(), (std::vector<std::string>{"nobody {0}", "1001 {1}"}));
}

TEST_F(RealtimeTest, AnEmptyOrBadTokenIsRefused) {
    for (const char* token : {"", "bad"}) {
        const std::string answer = Greet(token);
        EXPECT_EQ(answer.size(), 38u);
        EXPECT_EQ(answer.substr(0, 2), "\2\0"s);
    }
}

TEST_F(RealtimeTest, ClosingASocketWakesItsReader) {
    platform::UdpSocket datagrams;
    datagrams.Open("127.0.0.1", listener.UdpPort());
    auto tcpReader = std::async(std::launch::async, [&] { socket.Receive(1024); });
    auto udpReader = std::async(std::launch::async, [&] { datagrams.Receive(); });
    EXPECT_EQ(udpReader.wait_for(20ms), std::future_status::timeout);
    socket.Close();
    datagrams.Close();
    EXPECT_THROW(tcpReader.get(), platform::SocketError);
    EXPECT_THROW(udpReader.get(), platform::SocketError);
}

}  // namespace
}  // namespace server
