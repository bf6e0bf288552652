#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <thread>

#include "apps/common/folders.h"
#include "engine/base/digest.h"
#include "platform/network/sockets.h"
#include "server/realtime/frame.h"
#include "server/realtime/realtime_listener.h"
#include "server/store.h"
#include "support/loopback_client.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

const std::string applicationKey(Frame::KeySize, 'a');

std::string Greeting(const std::string& token) {
    return Frame{FrameHead::Connection, 1, applicationKey, token}.Encode();
}

std::string LogEvent(int32_t user, const std::string& key, const std::string& payload) {
    return Frame{FrameHead::LogEvent, user, key, payload}.Encode();
}

TEST(FrameSplitter, FindsTheSameFramesWhereverTheStreamIsCut) {
    const std::vector<std::string> payloads = {R"({"Name":"a}\"","Parameter":[{"Name":"b"}]})", R"({"Name":"c"})",
                                               "{}"};
    std::string stream;
    for (const std::string& payload : payloads) stream += LogEvent(0x0900, applicationKey, payload);

    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameSplitter splitter;
        std::vector<std::string> found;
        for (const std::string& piece : {stream.substr(0, cut), stream.substr(cut)})
            for (const Frame& frame : splitter.Feed(piece)) found.push_back(frame.payload);
        EXPECT_EQ(found, payloads) << cut;
    }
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

    std::vector<std::string> Kept() {
        std::vector<std::string> records;
        store.Transact([&] {
            records.clear();
            for (const Row& row :
                 store.database.Run("SELECT ifnull(user, 'nobody') || ' ' || body FROM reports ORDER BY id"))
                records.push_back(row.Text(0));
        });
        return records;
    }

    /// The records kept once the one that ends with `last` is among them, or when ten seconds have passed.
    std::vector<std::string> KeptBy(const std::string& last) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        std::vector<std::string> records = Kept();
        while (std::find(records.begin(), records.end(), last) == records.end() &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
            records = Kept();
        }
        return records;
    }

    TemporaryFolder folder;
    Store store{folder.Path(), {}, [] { return 0; }};
    RealtimeListener listener{store, applicationKey, "127.0.0.1", 0, 0};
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
    Greet("");  // Its answer shows that the frames before it have been handled.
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

    Greet("");
    EXPECT_EQ(Kept(), expected);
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
    socket.Send(Greeting(""), 3s);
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
