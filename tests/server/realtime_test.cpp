#include <gtest/gtest.h>

#include <future>

#include "apps/common/folders.h"
#include "engine/base/digest.h"
#include "platform/network/sockets.h"
#include "server/realtime/frame.h"
#include "server/realtime/realtime_listener.h"
#include "server/store.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

const std::string applicationKey(Frame::KeySize, 'a');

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
        socket.Send("\1\0\1\0\0\0"s + applicationKey + token, 3s);
        return socket.Receive(1024);
    }

    std::string Kept() {
        std::string listing;
        store.Transact([&] {
            for (const Row& row : store.database.Run("SELECT ifnull(user, 'nobody') || body FROM reports"))
                listing += row.Text(0);
        });
        return listing;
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
    EXPECT_EQ(Kept(), "1001{1}nobody{4}");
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
