/*
 * Sends requests to a scripted server whose answer depends on the path, and records every outcome
 * as one string in ends: status and body if an answer arrived, the failure text if not. Since
 * callbacks append in the order they run, comparing ends checks the number of callbacks and their
 * order as well as their content.
 */
#include "platform/network/http.h"

#include "platform/surroundings.h"
#include "support/engine_test.h"
#include "support/scripted_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

std::string AnswerByPath(const std::string& request) {
    if (Contains(request, "/missing")) return ScriptedServer::Http(404, "gone");
    // Promises 50 bytes and delivers four, so the connection ends in the middle of the body.
    if (Contains(request, "/cut")) return "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf";
    // One byte over the limit of 100 that Send sets.
    if (Contains(request, "/huge")) return ScriptedServer::Http(200, std::string(101, 'x'));
    if (Contains(request, "/silent")) return "";
    return ScriptedServer::Http(200, "fine");
}

class HttpTest : public EngineTest {
protected:
    void Send(const std::string& url, Owner owner = WholeRun()) {
        Http::Send({.url = url, .limitSeconds = 10, .maxAnswerBytes = 100}, owner, [this](const HttpAnswer& answer) {
            ends.push_back(answer.Arrived() ? fmt::format("{} {}", answer.status, answer.body) : answer.failure);
        });
    }

    /// Lets real time pass while game time all but stands still.
    void PumpUntil(size_t endCount) {
        // Even all 5000 tries add only 0.005 seconds of game time, so the ten-second limit can't
        // end a request here.
        for (int tries = 0; ends.size() < endCount && tries < 5000; ++tries) {
            Application::Current().Step(1e-6);
            std::this_thread::sleep_for(1ms);
        }
    }

    ScriptedServer server{&AnswerByPath};
    std::vector<std::string> ends;
};

TEST_F(HttpTest, EveryKindOfEndIsOneCallbackAndNoFrameWaits) {
    Application::Options().stepped = false;
    // Sent first but expected last: it stays open during the loop below and ends only when the
    // game clock passes its limit.
    Send(server.Url() + "silent");
    // The temporary server is gone by the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closedPort = ScriptedServer(&AnswerByPath).Url();
    for (const std::string& url : {server.Url(), server.Url() + "missing", closedPort + "api?token=sealed",
                                   server.Url() + "cut", server.Url() + "huge"}) {
        const size_t before = ends.size();
        Send(url);
        // Send itself must not call back, even for a failure; the result comes while frames are
        // pumped.
        ASSERT_EQ(ends.size(), before);
        PumpUntil(before + 1);
    }
    EXPECT_EQ(ends.size(), 5u);

    const auto start = std::chrono::steady_clock::now();
    // Twenty game seconds carry the silent request past its limit, while the real clock shows that
    // no frame blocked on it.
    Wait(20);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_THAT(ends, ElementsAre("200 fine", "404 gone", HasSubstr("connect"), HasSubstr("closed"),
                                  HasSubstr("too large"), HasSubstr("in time")));

    // Each failure below HTTP leaves one line that names the host and the reason, and nothing that was sent.
    const auto hostOf = [](const std::string& url) { return url.substr(7, url.size() - 8); };
    // hostOf drops the seven characters of the scheme and the final slash, leaving host and port.
    EXPECT_TRUE(WasLogged(fmt::format("A request to {} failed: {}", hostOf(closedPort), ends[2])));
    for (const std::string& reason : {ends[3], ends[4], ends[5]})
        EXPECT_TRUE(WasLogged(fmt::format("A request to {} failed: {}", hostOf(server.Url()), reason)));
    EXPECT_FALSE(WasLogged("sealed"));
    EXPECT_FALSE(WasLogged("/api"));
}

TEST_F(HttpTest, PlainHttpLeavesTheMachineForNobodyAndFilesAreNotAddresses) {
    // In the second address the loopback number is only a user name, and in the third only the
    // start of a host name, so comparing prefixes would wrongly accept both.
    for (const char* url :
         {"http://192.0.2.1/", "http://127.0.0.1@192.0.2.1/", "http://127.0.0.1.example/", "file:///etc/passwd"})
        Send(url);
    Step();
    EXPECT_THAT(ends, testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("not supported"))));
}

TEST_F(HttpTest, ASlowNetworkFollowsTheSteppedClockAndAnswersComeInCompletionOrder) {
    // Each request keeps the delay in force when it was sent. With a limit of ten seconds, the
    // delay of 11 times out, the one of 2 arrives second and the one of 0 arrives first.
    Surroundings::Current().answerDelaySeconds = 11;
    Send(server.Url());
    Surroundings::Current().answerDelaySeconds = 2;
    Send(server.Url() + "missing");
    Surroundings::Current().answerDelaySeconds = 0;
    Send(server.Url());
    Step();
    EXPECT_THAT(ends, ElementsAre("200 fine"));
    Wait(12);
    EXPECT_THAT(ends, ElementsAre("200 fine", "404 gone", HasSubstr("in time")));
}

TEST_F(HttpTest, ARequestOutlivesItsOwnerAndAQuitButItsCallbackDoesNot) {
    auto owner = std::make_unique<Object>();
    Send(server.Url(), owner.get());
    owner.reset();
    Step();
    Send(server.Url());
    Relaunch();
    // Both requests reached the server, though one lost its owner and the other its run before a
    // callback could be made.
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_THAT(ends, testing::IsEmpty());
}

}  // namespace
}  // namespace platform
