#include "server/http_listener.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

#include "apps/common/folders.h"
#include "server/api.h"
#include "server/store.h"
#include "support/loopback_client.h"
#include "support/tls_client.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view ServiceInfo = "/api/services/app/ServiceInfo/GetServiceInfo";
constexpr std::string_view GuestSignIn = "/api/TokenAuth/GuestAuthenticate";
constexpr std::string_view CloudSave = "/api/services/app/UserStateClient/CreateOrUpdate";

/// The head of a cloud save that announces `bytes` of body.
std::string SaveHead(const std::string& token, size_t bytes) {
    return fmt::format("POST {} HTTP/1.1\r\nAuthorization: Bearer {}\r\nGameId: game\r\nContent-Length: {}\r\n\r\n",
                       CloudSave, token, bytes);
}

/// A cloud save's body of about `bytes`.
std::string SaveBody(size_t bytes) { return nlohmann::json{{"state", std::string(bytes - 12, 'x')}}.dump(); }

/// How many whole answers `received` begins with, each as long as its head's Content-Length says, and at least how
/// many bytes the next one still lacks.
std::pair<size_t, size_t> WholeAnswers(std::string_view received) {
    for (size_t whole = 0;; ++whole) {
        const size_t headEnd = received.find("\r\n\r\n");
        if (headEnd == std::string_view::npos) return {whole, 1};
        std::string head(received.substr(0, headEnd));
        std::transform(head.begin(), head.end(), head.begin(), [](char c) { return std::tolower(c); });
        const size_t length = head.find("\r\ncontent-length:");
        if (length == std::string::npos) return {whole, 1};
        const size_t end = headEnd + 4 + std::stoull(head.substr(length + 17));
        if (received.size() < end) return {whole, end - received.size()};
        received.remove_prefix(end);
    }
}

/// What comes until `answers` whole answers have, the server closes, or nothing new comes for `quiet`.
std::string ReadAnswers(LoopbackConnection& connection, size_t answers, std::chrono::milliseconds quiet) {
    std::string received;
    for (auto [whole, lacking] = WholeAnswers(received); whole < answers;
         std::tie(whole, lacking) = WholeAnswers(received)) {
        const std::string more = connection.Read(std::min<size_t>(lacking, 64 << 10), quiet);
        if (more.empty()) break;
        received += more;
    }
    return received;
}

/// A backend as players on other machines reach it, on a clock that the test moves.
class ListenerTest : public testing::Test {
protected:
    void Start(ConnectionLimits limits = SharedConnections, std::FILE* accessLog = nullptr) {
        store.emplace(
            folder.Path(), Seed{}, [this] { return now.load(); }, SharedSignUps);
        api.emplace(*store, "game");
        listener.emplace(*api, HttpEndpoint{}, limits, accessLog);
        port = PortOf(listener->Url());
    }

    LoopbackAnswer AskSignIn(const std::string& from, const std::string& device) {
        return AskOverLoopback(from, port, std::string(GuestSignIn), {}, "game",
                               nlohmann::json{{"uniqueId", device}}.dump());
    }

    int SignIn(const std::string& from, const std::string& device) { return AskSignIn(from, device).status; }

    /// A new player's token.
    std::string Token(const std::string& from, const std::string& device) {
        return nlohmann::json::parse(AskSignIn(from, device).body)["result"]["accessToken"];
    }

    /// How long the slowest of five service-information requests from `from` took; a minute when one failed.
    Clock::duration SlowestOfFive(const std::string& from) {
        Clock::duration slowest{};
        for (int ask = 0; ask < 5; ++ask) {
            const auto start = Clock::now();
            if (AskOverLoopback(from, port, std::string(ServiceInfo), {}, {}, {}, 2s).status != 200) return 60s;
            slowest = std::max(slowest, Clock::now() - start);
        }
        return slowest;
    }

    TemporaryFolder folder;
    std::atomic<int64_t> now = 1'800'000'000;
    std::optional<Store> store;
    std::optional<Api> api;
    std::optional<HttpListener> listener;
    int port = 0;
};

/// `count` clients at once, each running `work` with its index on a thread of its own until `Join`.
class Clients {
public:
    Clients(int count, const std::function<void(int)>& work) {
        for (int index = 0; index < count; ++index) running.push_back(std::async(std::launch::async, work, index));
    }

    void Join() {
        for (std::future<void>& client : running) client.get();
    }

private:
    std::vector<std::future<void>> running;
};

/// `count` connections, each from the address that `from` gives its index, that send `sends` (half a head, unless
/// said) through a receive buffer of `receiveBuffer` bytes (the system's own, unless said), never read, and connect
/// again whenever one is let go, until `Stop`.
class HeldConnections {
public:
    HeldConnections(int port, size_t count, std::function<std::string(size_t)> from,
                    std::string sends = fmt::format("GET {} HTTP/1.1\r\nHost: a\r\n", ServiceInfo),
                    int receiveBuffer = 0)
        : holding(std::async(std::launch::async, [this, port, count, from = std::move(from), sends, receiveBuffer] {
              std::vector<std::optional<LoopbackConnection>> held(count);
              while (!done)
                  for (size_t index = 0; index < held.size() && !done; ++index) {
                      std::optional<LoopbackConnection>& connection = held[index];
                      if (connection && !connection->EndedWithin(0ms)) continue;
                      reconnected += connection.has_value();
                      try {
                          connection.emplace(from(index), port, receiveBuffer);
                          connection->Send(sends);
                      } catch (const std::exception&) {
                          connection.reset();
                      }
                  }
          })) {}
    ~HeldConnections() {
        if (holding.valid()) Stop();
    }

    /// How many times one was let go and connected again.
    int Stop() {
        done = true;
        holding.get();
        return reconnected;
    }

private:
    std::atomic<bool> done = false;
    std::atomic<int> reconnected = 0;
    std::future<void> holding;
};

TEST_F(ListenerTest, TricklingConnectionsLeaveOthersAnswered) {
    Start();
    // Clients each send a request's head one line at a time and never finish it: 64 from addresses of their own, and
    // then most of its share from the very address that asks.
    for (const bool sameAddress : {false, true}) {
        std::vector<LoopbackConnection> slow;
        for (int client = 0; client < (sameAddress ? SharedConnections.perAddress - 8 : 64); ++client) {
            slow.emplace_back(sameAddress ? "127.0.0.1" : fmt::format("127.0.0.{}", client + 2), port);
            slow.back().Send(fmt::format("GET {} HTTP/1.1\r\n", ServiceInfo));
        }
        std::atomic<bool> asked = false;
        auto trickle = std::async(std::launch::async, [&] {
            while (!asked)
                for (LoopbackConnection& connection : slow) {
                    connection.Send("X-Slow: 1\r\n");
                    std::this_thread::sleep_for(2ms);
                }
        });
        EXPECT_LT(SlowestOfFive("127.0.0.1"), 1s) << (sameAddress ? "from the same address" : "from others");
        asked = true;
    }
}

TEST_F(ListenerTest, PastItsShareAnAddressIsToldToRetryAndItsSlowRequestsEndAtTheirDeadline) {
    Start({.perAddress = 8, .headSeconds = 1});
    std::vector<LoopbackConnection> idle;
    for (int client = 0; client < 12; ++client) idle.emplace_back("127.0.0.2", port);
    std::this_thread::sleep_for(200ms);
    // None that came first gives way to the newer; those past the share are told to come back.
    for (LoopbackConnection& connection : idle) EXPECT_FALSE(connection.ClosedWithin(1ms));
    idle[11].Send(fmt::format("GET {} HTTP/1.1\r\n\r\n", ServiceInfo));
    const std::string refusal = idle[11].ReadToEnd(1s);
    EXPECT_TRUE(refusal.starts_with("HTTP/1.1 503 ")) << refusal;
    EXPECT_NE(refusal.find("\r\nRetry-After: "), std::string::npos) << refusal;
    EXPECT_EQ(AskOverLoopback("127.0.0.3", port, std::string(ServiceInfo)).status, 200);
    // The rest are let go once their second is up, and then the address is served again.
    int left = 0;
    for (size_t client = 0; client < 11; ++client) left += idle[client].ClosedWithin(2500ms);
    EXPECT_EQ(left, 11);
    EXPECT_LT(SlowestOfFive("127.0.0.2"), 1s);
}

TEST_F(ListenerTest, AnnouncedBodyPastItsRouteIsRefusedBeforeItIsSent) {
    Start();
    // A save may be as large as a sign-in may not.
    for (const auto& [method, path, bytes, expected] :
         {std::tuple{"POST", GuestSignIn, 1 << 20, "413"},
          {"POST", "/api/services/app/UserStateClient/CreateOrUpdate", 2 << 20, "413"},
          {"GET", ServiceInfo, 1, "413"},
          {"POST", "/api/nowhere", 10, "404"}}) {
        LoopbackConnection connection("127.0.0.2", port);
        const auto start = Clock::now();
        connection.Send(fmt::format("{} {} HTTP/1.1\r\nHost: a\r\nContent-Length: {}\r\n\r\n", method, path, bytes));
        const std::string answer = connection.ReadToEnd(1s);
        EXPECT_TRUE(answer.starts_with(fmt::format("HTTP/1.1 {} ", expected))) << path << ": " << answer;
        EXPECT_LT(Clock::now() - start, 1s) << path;
    }
    // A chunked body says nothing of its length up front, and is cut off where it passes the limit.
    LoopbackConnection chunked("127.0.0.2", port);
    chunked.Send(
        fmt::format("POST {} HTTP/1.1\r\nGameId: game\r\nTransfer-Encoding: chunked\r\n\r\n100000\r\n", GuestSignIn));
    EXPECT_TRUE(chunked.ReadToEnd(1s).starts_with("HTTP/1.1 413 "));
    // A player's save of 64 KiB goes through, at the pace of a slow line.
    LoopbackConnection saving("127.0.0.2", port);
    const std::string body = SaveBody(64 << 10);
    saving.Send(SaveHead(Token("127.0.0.2", "saver"), body.size()));
    for (size_t at = 0; at < body.size(); at += 8192) {
        saving.Send(std::string_view(body).substr(at, 8192));
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(saving.ReadToEnd(1s).starts_with("HTTP/1.1 200 "));
}

TEST_F(ListenerTest, TheLibrarysParserRefusesWhatIsAmbiguous) {
    Start();
    for (const std::string_view head :
         {"GET / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n"sv, "GET / HTTP/1.1\nHost: a\n\n"sv,
          "GET /a b HTTP/1.1\r\n\r\n"sv, "GET / HTTP/1.xyz\r\n\r\n"sv, "GET / HTTP/1.1\r\nX: a\0b\r\n\r\n"sv,
          "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n"sv}) {
        LoopbackConnection connection("127.0.0.2", port);
        connection.Send(head);
        EXPECT_TRUE(connection.ReadToEnd(1s).starts_with("HTTP/1.1 400 ")) << head;
    }
    // HEAD gives a GET's head, and OPTIONS what a path allows.
    LoopbackConnection connection("127.0.0.2", port);
    connection.Send(fmt::format("HEAD {0} HTTP/1.1\r\n\r\nOPTIONS {1} HTTP/1.1\r\nConnection: close\r\n\r\n",
                                ServiceInfo, GuestSignIn));
    const std::string answers = connection.ReadToEnd(1s);
    EXPECT_TRUE(answers.starts_with("HTTP/1.1 200 OK\r\n")) << answers;
    EXPECT_NE(answers.find("\r\n\r\nHTTP/1.1 204 No Content\r\nAllow: POST\r\n"), std::string::npos) << answers;
}

TEST_F(ListenerTest, ATrailerCountsAgainstTheHeadLimit) {
    Start();
    const std::string body = nlohmann::json{{"uniqueId", "trailing"}}.dump();
    const std::string head =
        fmt::format("POST {} HTTP/1.1\r\nGameId: game\r\nTransfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n",
                    GuestSignIn, body.size(), body);
    // A line of trailer is taken; one that goes on past the head's limit is refused as soon as it passes it.
    LoopbackConnection shortTrailer("127.0.10.1", port);
    shortTrailer.Send(head + "X-T: 1\r\n\r\n");
    EXPECT_TRUE(shortTrailer.ReadToEnd(1s).starts_with("HTTP/1.1 200 "));

    LoopbackConnection endless("127.0.10.2", port);
    endless.Send(head);
    std::string trailer;
    for (int line = 0; line < 4096; ++line) trailer += "X-T: 1\r\n";
    for (int part = 0; part < 64 && endless.Send(trailer); ++part) {
    }
    const std::string answer = endless.ReadToEnd(1s);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 400 ")) << answer;
}

TEST_F(ListenerTest, ACodingThatDoesNotEndInChunkedIsRefusedAndTheConnectionClosed) {
    Start();
    // What follows the head would otherwise be read as a request of its own.
    const std::string smuggled = fmt::format("GET {} HTTP/1.1\r\n\r\n", ServiceInfo);
    int address = 0;
    for (const std::string_view coding : {"gzip"sv, "chunked, gzip"sv, "xchunked"sv, "chunked, chunked"sv})
        for (const bool withLength : {false, true}) {
            LoopbackConnection connection(fmt::format("127.0.11.{}", ++address), port);
            const auto start = Clock::now();
            connection.Send(fmt::format(
                "POST {} HTTP/1.1\r\nGameId: game\r\nTransfer-Encoding: {}\r\n{}\r\n{}", GuestSignIn, coding,
                withLength ? fmt::format("Content-Length: {}\r\n", smuggled.size()) : "", smuggled));
            const std::string answers = connection.ReadToEnd(2s);
            EXPECT_LT(Clock::now() - start, 1s) << coding << " was not closed";
            EXPECT_TRUE(answers.starts_with("HTTP/1.1 400 ")) << coding << ": " << answers;
            EXPECT_EQ(answers.find("HTTP/1.1", 1), std::string::npos) << coding << ": " << answers;
        }
}

TEST_F(ListenerTest, ABadTokenIsRefusedFromTheHeadAndBodiesHeldAtOnceHaveABudget) {
    Start({.perAddress = 32, .heldMiB = 3});
    // A save of 1 MiB whose token is no one's, or in another's game, is refused before a byte of its body is sent.
    for (const std::string& head :
         {SaveHead("no one's", 1 << 20),
          fmt::format("POST {} HTTP/1.1\r\nGameId: another\r\nContent-Length: 100\r\n\r\n", GuestSignIn)}) {
        LoopbackConnection stranger("127.0.12.1", port);
        const auto start = Clock::now();
        stranger.Send(head);
        const std::string answer = stranger.ReadToEnd(2s);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 401 ")) << answer;
        EXPECT_LT(Clock::now() - start, 1s);
    }
    // The scheme is "bearer" in any case.
    const std::string token = Token("127.0.12.2", "first");
    EXPECT_EQ(AskOverLoopback("127.0.12.2", port, std::string(CloudSave), token, "game", SaveBody(100)).status, 200);
    LoopbackConnection lower("127.0.12.2", port);
    const std::string body = SaveBody(100);
    lower.Send(
        fmt::format("POST {} HTTP/1.1\r\nAuthorization: bEARER {}\r\nGameId: game\r\nContent-Length: {}\r\n\r\n{}",
                    CloudSave, token, body.size(), body));
    EXPECT_TRUE(lower.ReadAnswer(2s).starts_with("HTTP/1.1 200 "));

    // While two of one player's saves of 900 KiB have all but their last bytes in, a third's is told to come back once
    // its body passes what room is left, and so is the first player's own third, past the account's part; then the
    // third player's is taken.
    const std::string whole = SaveBody(900 << 10), third = Token("127.0.12.3", "third");
    std::vector<LoopbackConnection> coming;
    for (const std::string& from : {"127.0.12.2", "127.0.12.4"}) {
        coming.emplace_back(from, port);
        coming.back().Send(SaveHead(token, whole.size()) + whole.substr(0, whole.size() - 1000));
    }
    std::this_thread::sleep_for(200ms);
    // 600 KiB passes the room, and 300 KiB the account's part alone, as the body's storage doubles to 512 KiB.
    for (const auto& [whose, sent] : {std::pair{third, 600 << 10}, std::pair{token, 300 << 10}}) {
        LoopbackConnection refused("127.0.12.3", port);
        refused.Send(SaveHead(whose, whole.size()) + whole.substr(0, sent));
        const std::string refusal = refused.ReadToEnd(2s);
        EXPECT_TRUE(refusal.starts_with("HTTP/1.1 503 ")) << refusal;
        EXPECT_NE(refusal.find("\r\nRetry-After: "), std::string::npos) << refusal;
    }
    for (LoopbackConnection& connection : coming) {
        connection.Send(whole.substr(whole.size() - 1000));
        EXPECT_TRUE(connection.ReadAnswer(2s).starts_with("HTTP/1.1 200 "));
    }
    EXPECT_EQ(AskOverLoopback("127.0.12.3", port, std::string(CloudSave), third, "game", whole).status, 200);
}

TEST_F(ListenerTest, ARefusedBodyThatKeepsComingIsLetGoSoon) {
    Start();
    // A save with no one's token is answered from its head, and its client sends on without end, for up to 5 s: the
    // server reads a little of it after the answer, then lets it go.
    LoopbackConnection stranger("127.0.61.1", port);
    stranger.Send(SaveHead("no one's", 1 << 20));
    const std::string part(64 << 10, 'x');
    const auto start = Clock::now();
    int64_t sent = 0;
    while (Clock::now() - start < 5s && stranger.Send(part)) sent += std::ssize(part);
    const auto took = Clock::now() - start;
    RecordProperty("sentKiB", static_cast<int>(sent >> 10));
    EXPECT_TRUE(stranger.ReadToEnd(0ms).starts_with("HTTP/1.1 401 "));
    EXPECT_LT(sent, 32 << 20);
    EXPECT_LT(took, 1s);
}

TEST_F(ListenerTest, ABodyMustKeepItsPaceAndOneThatStopsIsLetGo) {
    Start({.perAddress = 32, .bodyBytesPerSecond = 1024});
    const std::string token = Token("127.0.13.1", "steady");
    // A save announced at 1 MiB whose first byte is all that comes, and a body that keeps above the rate for longer
    // than a stretch of it.
    LoopbackConnection stopped("127.0.13.1", port), steady("127.0.13.2", port);
    const auto start = Clock::now();
    stopped.Send(SaveHead(token, 1 << 20) + "{");
    auto stoppedFor = std::async(std::launch::async, [&] {
        stopped.ClosedWithin(15s);
        return Clock::now() - start;
    });
    const std::string body = SaveBody(14 << 10);
    steady.Send(SaveHead(token, body.size()));
    for (size_t at = 0; at < body.size(); at += 512) {
        steady.Send(std::string_view(body).substr(at, 512));
        std::this_thread::sleep_for(250ms);
    }
    EXPECT_TRUE(steady.ReadAnswer(2s).starts_with("HTTP/1.1 200 "));
    EXPECT_LT(stoppedFor.get(), 8s);
}

TEST_F(ListenerTest, AnswersInFlightCountAgainstTheMemoryThatTheListenerHolds) {
    Start({.perAddress = 32, .heldMiB = 1});
    const std::string token = Token("127.0.14.1", "reader");
    ASSERT_EQ(AskOverLoopback("127.0.14.1", port, std::string(CloudSave), token, "game", SaveBody(700 << 10)).status,
              200);
    // A client that asks for its save again and again and never reads fills what the system buffers, and then holds
    // an answer; meanwhile another's save is refused, and taken once the first has read all.
    const std::string get = fmt::format(
        "GET /api/services/app/UserStateClient/Get HTTP/1.1\r\nAuthorization: Bearer {}\r\nGameId: game\r\n\r\n",
        token);
    LoopbackConnection stalled("127.0.14.2", port);
    std::string asks;
    for (int ask = 0; ask < 12; ++ask) asks += get;
    stalled.Send(asks);
    std::this_thread::sleep_for(500ms);
    const LoopbackAnswer refused =
        AskOverLoopback("127.0.14.3", port, "/api/services/app/UserStateClient/Get", token, "game");
    EXPECT_EQ(refused.status, 503);
    const std::string answers = ReadAnswers(stalled, 12, 5s);
    size_t answered = 0;
    for (size_t at = answers.find("HTTP/1.1 200 "); at != std::string::npos; at = answers.find("HTTP/1.1 200 ", at + 1))
        ++answered;
    EXPECT_EQ(answered, 12u);
    // The connection looks at what the kernel still holds of its answers from time to time, at most 0.5 s apart, so
    // the other is answered once it has seen that the first took them.
    int status = 0;
    for (const auto until = Clock::now() + 3s; status != 200 && Clock::now() < until; std::this_thread::sleep_for(50ms))
        status = AskOverLoopback("127.0.14.3", port, "/api/services/app/UserStateClient/Get", token, "game").status;
    EXPECT_EQ(status, 200);
}

TEST_F(ListenerTest, AWriteThatHasLandedIsAnsweredWithItsResultWhateverOthersHold) {
    Start({.perAddress = 32, .heldMiB = 2});
    const std::string poster = Token("127.0.60.1", "poster");
    // Two players' saves come and go, each held just short of its end for a while: together they leave less room than
    // a score's answer takes, though more than its body.
    std::atomic<bool> done = false;
    const std::string whole = SaveBody((1 << 20) - 32);
    Clients savers(2, [&](int saver) {
        const std::string from = fmt::format("127.0.60.{}", 2 + saver);
        const std::string token = Token(from, fmt::format("saver {}", saver));
        while (!done) {
            LoopbackConnection saving(from, port);
            saving.Send(SaveHead(token, whole.size()) + whole.substr(0, whole.size() - 1));
            std::this_thread::sleep_for(40ms);
            saving.Send(whole.substr(whole.size() - 1));
            saving.ReadAnswer(2s);
        }
    });
    std::this_thread::sleep_for(100ms);
    const std::string post = nlohmann::json{{"score", 500}}.dump();
    int answered = 0;
    std::map<int, int> statuses;
    for (int ask = 0; ask < 200; ++ask) {
        const int status =
            AskOverLoopback("127.0.60.1", port, "/api/services/app/LeaderBoardClient/SaveRecord", poster, "game", post)
                .status;
        ++statuses[status];
        answered += status == 200;
    }
    done = true;
    savers.Join();
    RecordProperty("answered", answered);
    // Every post told 200 added its score once, and none told otherwise added it at all.
    const LoopbackAnswer stored = AskOverLoopback("127.0.60.1", port, "/api/services/app/LeaderBoardClient/SaveRecord",
                                                  poster, "game", nlohmann::json{{"score", 0}}.dump());
    ASSERT_EQ(stored.status, 200);
    EXPECT_EQ(nlohmann::json::parse(stored.body)["result"]["score"], 500 * answered);
    EXPECT_GE(answered, 190) << testing::PrintToString(statuses);
}

/// The small saves and the reads of them that a player from `from` sees answered 200, of 20 each, within 2 s.
std::pair<int, int> SmallSavesAndReads(const std::string& from, int port, const std::string& token) {
    std::pair<int, int> answered;
    for (int round = 0; round < 20; ++round) {
        answered.first +=
            AskOverLoopback(from, port, std::string(CloudSave), token, "game", SaveBody(2000), 2s).status == 200;
        answered.second +=
            AskOverLoopback(from, port, "/api/services/app/UserStateClient/Get", token, "game", {}, 2s).status == 200;
    }
    return answered;
}

/// The GET of a player's own save.
std::string SaveGet(const std::string& token) {
    return fmt::format(
        "GET /api/services/app/UserStateClient/Get HTTP/1.1\r\nAuthorization: Bearer {}\r\nGameId: game\r\n\r\n",
        token);
}

/// With a budget that 16 whole saves would fill, one account sends 256 saves of 1 MiB from 8 addresses, each at 5 KiB
/// a second after its first 64 KiB, or asks for its save of 1 MiB eight times on each of 256 connections that never
/// read: another player's small saves and reads are answered all the same.
class ListenerBudgetTest : public ListenerTest, public testing::WithParamInterface<bool> {};

TEST_P(ListenerBudgetTest, OneAccountsBodiesOrAnswersLeaveOthersSmallRequestsAnswered) {
    const bool reading = GetParam();
    Start({.perAddress = 32, .heldMiB = 16});
    const std::string subnet = reading ? "127.0.16" : "127.0.15";
    const std::string greedy = Token(subnet + ".1", "greedy"), player = Token(subnet + ".2", "player");
    // Bodies of a whole MiB, or answers a little under it, so that 16 of them leave no room in 16 MiB.
    ASSERT_EQ(AskOverLoopback(subnet + ".1", port, std::string(CloudSave), greedy, "game", SaveBody(100)).status, 200);
    const size_t envelope =
        AskOverLoopback(subnet + ".1", port, "/api/services/app/UserStateClient/Get", greedy, "game").body.size() - 100;
    const std::string whole = SaveBody(reading ? (1 << 20) - 64 - envelope : 1 << 20);
    ASSERT_EQ(AskOverLoopback(subnet + ".1", port, std::string(CloudSave), greedy, "game", whole).status, 200);
    std::vector<LoopbackConnection> held;
    for (int client = 0; client < 256; ++client) {
        held.emplace_back(fmt::format("{}.{}", subnet, 10 + client / 32), port, 4 << 10);
        std::string asks;
        for (int ask = 0; ask < 8; ++ask) asks += SaveGet(greedy);
        held.back().Send(reading ? asks : SaveHead(greedy, whole.size()) + whole.substr(0, 64 << 10));
    }
    std::atomic<bool> done = false;
    auto pace = std::async(std::launch::async, [&] {
        for (size_t at = 64 << 10; !done && !reading; at += 1 << 10) {
            for (LoopbackConnection& connection : held) connection.Send(std::string_view(whole).substr(at, 1 << 10));
            std::this_thread::sleep_for(200ms);
        }
    });
    std::this_thread::sleep_for(300ms);
    // Once the unread answers hold the account's part, its own read is refused too.
    const auto own = [&] {
        return AskOverLoopback(subnet + ".1", port, "/api/services/app/UserStateClient/Get", greedy, "game").status;
    };
    for (const auto start = Clock::now(); reading && own() != 503 && Clock::now() - start < 30s;)
        std::this_thread::sleep_for(100ms);
    if (reading) EXPECT_EQ(own(), 503);
    const auto [saves, reads] = SmallSavesAndReads(subnet + ".2", port, player);
    done = true;
    pace.get();
    RecordProperty("saves", saves);
    RecordProperty("reads", reads);
    EXPECT_GE(saves, 19);
    EXPECT_GE(reads, 19);
}

INSTANTIATE_TEST_SUITE_P(BodiesAndAnswers, ListenerBudgetTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "UnreadAnswers" : "PacedBodies"; });

/// Calls `each` with every TCP socket of this process on `port`, both ends of its connections, and the two addresses.
void ForEachSocketOnPort(int port, const std::function<void(int, const sockaddr_in&, const sockaddr_in&)>& each) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int file = std::stoi(entry.path().filename().string());
        sockaddr_in local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(file, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 || local.sin_family != AF_INET)
            continue;
        if (getpeername(file, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) peer.sin_port = 0;
        if (ntohs(local.sin_port) == port || ntohs(peer.sin_port) == port) each(file, local, peer);
    }
}

/// How many of this process's sockets on `port` from or to `client` are connected, both ends of each connection: a
/// connection that either end has reset or closed is not.
int ConnectedWith(int port, const std::string& client) {
    in_addr address{};
    inet_pton(AF_INET, client.c_str(), &address);
    int open = 0;
    ForEachSocketOnPort(port, [&](int file, const sockaddr_in& local, const sockaddr_in& peer) {
        tcp_info info{};
        socklen_t size = sizeof info;
        open += (local.sin_addr.s_addr == address.s_addr || peer.sin_addr.s_addr == address.s_addr) &&
                getsockopt(file, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 && info.tcpi_state == TCP_ESTABLISHED;
    });
    return open;
}

/// How many of this process's connections to `port` from `client` have something from the server waiting to be read.
int AnsweredFrom(int port, const std::string& client) {
    in_addr address{};
    inet_pton(AF_INET, client.c_str(), &address);
    int answered = 0;
    ForEachSocketOnPort(port, [&](int file, const sockaddr_in& local, const sockaddr_in& peer) {
        int unread = 0;
        answered += local.sin_addr.s_addr == address.s_addr && ntohs(peer.sin_port) == port &&
                    ioctl(file, FIONREAD, &unread) == 0 && unread > 0;
    });
    return answered;
}

/// The statuses that the answers waiting unread on this process's connections to `port` from `client` begin with, as
/// "200 200 503 ...", to tell why a case found less held than it meant to.
std::string StatusesWaitingFor(int port, const std::string& client) {
    in_addr address{};
    inet_pton(AF_INET, client.c_str(), &address);
    std::vector<std::string> statuses;
    ForEachSocketOnPort(port, [&](int file, const sockaddr_in& local, const sockaddr_in& peer) {
        std::array<char, 12> head{};
        if (local.sin_addr.s_addr == address.s_addr && ntohs(peer.sin_port) == port &&
            recv(file, head.data(), head.size(), MSG_PEEK | MSG_DONTWAIT) == std::ssize(head))
            statuses.emplace_back(head.data() + 9, 3);
    });
    std::sort(statuses.begin(), statuses.end());
    return fmt::format("{}", fmt::join(statuses, " "));
}

/// How many of the listener's connections on `port` have been reset by their client and are still held by it.
int ResetAndStillHeld(int port) {
    int held = 0;
    ForEachSocketOnPort(port, [&](int file, const sockaddr_in& local, const sockaddr_in&) {
        tcp_info info{};
        socklen_t size = sizeof info;
        held += ntohs(local.sin_port) == port && getsockopt(file, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
                info.tcpi_state == TCP_CLOSE;
    });
    return held;
}

/// Whether every connection with `client` is gone within `limit`.
bool AllGoneWithin(int port, const std::string& client, Clock::duration limit) {
    for (const auto start = Clock::now(); ConnectedWith(port, client) > 0; std::this_thread::sleep_for(50ms))
        if (Clock::now() - start > limit) return false;
    return true;
}

/// The bytes that the kernel holds for this process's TCP sockets on `port`, as it counts them against the system's
/// TCP memory: what waits to be read, what waits to be sent or acknowledged, and what it has set aside.
int64_t KernelBytesOnPort(int port) {
    int64_t bytes = 0;
    ForEachSocketOnPort(port, [&bytes](int file, const sockaddr_in&, const sockaddr_in&) {
        std::array<uint32_t, SK_MEMINFO_VARS> memory{};
        socklen_t memorySize = sizeof memory;
        if (getsockopt(file, SOL_SOCKET, SO_MEMINFO, memory.data(), &memorySize) != 0) return;
        bytes += int64_t{memory[SK_MEMINFO_RMEM_ALLOC]} + memory[SK_MEMINFO_WMEM_QUEUED] + memory[SK_MEMINFO_FWD_ALLOC];
    });
    return bytes;
}

TEST_F(ListenerTest, UnreadAnswersHoldLittleOfTheKernelsMemory) {
    Start();
    const std::string token = Token("127.0.18.1", "hoarder");
    ASSERT_EQ(AskOverLoopback("127.0.18.1", port, std::string(CloudSave), token, "game", SaveBody(1 << 20)).status,
              200);
    // 32 connections from 8 addresses, each with a 4 KiB receive buffer, ask eight times for the save of 1 MiB and
    // never read; what the kernel holds for them is looked at until it stops growing.
    std::vector<LoopbackConnection> held;
    for (int client = 0; client < 32; ++client) {
        held.emplace_back(fmt::format("127.0.18.{}", 10 + client / 4), port, 4 << 10);
        std::string asks;
        for (int ask = 0; ask < 8; ++ask) asks += SaveGet(token);
        held.back().Send(asks);
    }
    int64_t most = 0;
    for (auto grew = Clock::now(); Clock::now() - grew < 1s;) {
        std::this_thread::sleep_for(100ms);
        if (const int64_t bytes = KernelBytesOnPort(port); bytes > most) {
            most = bytes;
            grew = Clock::now();
        }
    }
    RecordProperty("kernelKiB", static_cast<int>(most >> 10));
    EXPECT_LT(most, 32 << 20);
    // The honest player is still served beside them.
    const std::string player = Token("127.0.18.2", "player");
    const auto [saves, reads] = SmallSavesAndReads("127.0.18.2", port, player);
    EXPECT_EQ(saves, 20);
    EXPECT_EQ(reads, 20);
}

TEST_F(ListenerTest, AnAnswerThatDoesNotLeaveInTimeIsDroppedWithAllTheKernelHoldsOfIt) {
    Start({.perAddress = 32, .writeSeconds = 1});
    const std::string token = Token("127.0.24.1", "hoarder");
    ASSERT_EQ(AskOverLoopback("127.0.24.1", port, std::string(CloudSave), token, "game", SaveBody(1 << 20)).status,
              200);
    // Four clients that never read ask for the save; past the deadline the server gives up on them, and the kernel
    // must not go on holding their answers for as long as they keep their end open: they are told so by a reset.
    std::vector<LoopbackConnection> held;
    for (int client = 0; client < 4; ++client) {
        held.emplace_back("127.0.24.2", port, 4 << 10);
        held.back().Send(SaveGet(token));
    }
    EXPECT_TRUE(AllGoneWithin(port, "127.0.24.2", 10s));
}

/// Reads what comes at `perSecond`, a little every 10 ms, until an answer is whole, `most` bytes have come or `limit`
/// has passed.
std::string ReadAtPace(LoopbackConnection& connection, size_t perSecond, size_t most, Clock::duration limit) {
    std::string received;
    for (const auto start = Clock::now(); received.size() < most && WholeAnswers(received).first == 0;) {
        std::this_thread::sleep_for(10ms);
        const std::chrono::duration<double> since = Clock::now() - start;
        if (since > limit) break;
        const size_t due = std::min(most, static_cast<size_t>(static_cast<double>(perSecond) * since.count()));
        if (due > received.size()) received += connection.Read(due - received.size(), 0ms);
    }
    return received;
}

TEST_F(ListenerTest, AnAnswerLeavesAsLongAsItsClientTakesSomeOfItWithinTheWriteDeadline) {
    Start({.perAddress = 32, .writeSeconds = 2});
    const std::string token = Token("127.0.150.1", "reader");
    ASSERT_EQ(AskOverLoopback("127.0.150.1", port, std::string(CloudSave), token, "game", SaveBody(1 << 20)).status,
              200);
    // Steady readers of the save through a 16 KiB window, at paces that take twice to three times the write deadline
    // for the whole, on kept connections and on one that closes after it; and one that stops after 512 KiB.
    struct Reader {
        size_t kibPerSecond;
        bool close;
        size_t stopsAfterKiB;
    };
    const std::vector<Reader> readers = {
        {150, false, 0}, {200, false, 0}, {250, false, 0}, {200, true, 0}, {200, false, 512}};
    // What each got, and whether it was let go; each client thread writes its own.
    struct Result {
        std::string received;
        bool reset = false;
    };
    std::vector<Result> results(readers.size());
    Clients clients(static_cast<int>(readers.size()), [&](int index) {
        const Reader& reader = readers[static_cast<size_t>(index)];
        const std::string from = fmt::format("127.0.150.{}", 10 + index);
        LoopbackConnection connection(from, port, 16 << 10);
        std::string get = SaveGet(token);
        if (reader.close) get.insert(get.size() - 2, "Connection: close\r\n");
        connection.Send(get);
        const size_t most = reader.stopsAfterKiB > 0 ? reader.stopsAfterKiB << 10 : std::string::npos;
        Result& result = results[static_cast<size_t>(index)];
        result.received = ReadAtPace(connection, reader.kibPerSecond << 10, most, 15s);
        // One that takes nothing more is let go once the deadline has passed.
        if (reader.stopsAfterKiB > 0) result.reset = AllGoneWithin(port, from, 6s);
    });
    clients.Join();
    for (size_t index = 0; index < readers.size(); ++index) {
        const Reader& reader = readers[index];
        const Result& result = results[index];
        const std::string at = fmt::format("{} KiB/s{}", reader.kibPerSecond, reader.close ? ", closing" : "");
        if (reader.stopsAfterKiB == 0) {
            EXPECT_EQ(WholeAnswers(result.received).first, 1u)
                << at << ": " << (result.received.size() >> 10) << " KiB";
            EXPECT_TRUE(result.received.starts_with("HTTP/1.1 200 ")) << at;
        } else {
            EXPECT_EQ(result.received.size(), reader.stopsAfterKiB << 10) << at;
            EXPECT_TRUE(result.reset) << at << ", stopped";
        }
    }
}

TEST_F(ListenerTest, AClosedConnectionsUnreadAnswerCountsUntilItsDeadlineAndIsThenReset) {
    Start({.perAddress = 32, .heldMiB = 2, .writeSeconds = 3});
    const std::string token = Token("127.0.151.1", "hoarder");
    ASSERT_EQ(AskOverLoopback("127.0.151.1", port, std::string(CloudSave), token, "game", SaveBody(100 << 10)).status,
              200);
    // 24 connections from one address, each with a 4 KiB receive buffer, ask for the save and that it be closed after
    // its answer, which the kernel takes whole, and never read. What the kernel holds of their answers counts against
    // the account's part (1.5 MiB here) for as long as they keep them, so that the account's read from elsewhere is
    // refused meanwhile.
    std::string get = SaveGet(token);
    get.insert(get.size() - 2, "Connection: close\r\n");
    std::vector<LoopbackConnection> unread;
    for (int client = 0; client < 24; ++client) {
        unread.emplace_back("127.0.151.2", port, 4 << 10);
        unread.back().Send(get);
    }
    const auto read = [&] {
        return AskOverLoopback("127.0.151.3", port, "/api/services/app/UserStateClient/Get", token, "game").status;
    };
    int status = read();
    for (const auto start = Clock::now(); status == 200 && Clock::now() - start < 2s; status = read())
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(status, 503);
    // Once the deadline has passed with nothing taken, each is reset, so that the kernel holds nothing more of it, and
    // the account is served again.
    EXPECT_TRUE(AllGoneWithin(port, "127.0.151.2", 8s));
    for (const auto start = Clock::now(); status != 200 && Clock::now() - start < 2s; status = read())
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(status, 200);
}

/// The middle of `values`.
template <typename Value>
Value Median(std::vector<Value> values) {
    std::nth_element(values.begin(), values.begin() + std::ssize(values) / 2, values.end());
    return values[values.size() / 2];
}

TEST_F(ListenerTest, OneAccountsBigSavesLeaveAnothersSmallSavesTheirTurn) {
    Start();
    const std::string greedy = Token("127.0.19.1", "greedy"), player = Token("127.0.19.2", "player");
    // One account saves 1 MiB back to back on 16 kept connections, while another player saves 2 KB 40 times, one after
    // another; for each of those, how long it took and how many of the big saves were answered meanwhile.
    const std::string whole = SaveHead(greedy, SaveBody(1 << 20).size()) + SaveBody(1 << 20);
    std::atomic<bool> done = false;
    std::atomic<int> bigSaves = 0;
    Clients savers(16, [&](int saver) {
        LoopbackConnection saving(fmt::format("127.0.19.{}", 10 + saver / 4), port);
        while (!done && saving.Send(whole) && saving.ReadAnswer(10s).starts_with("HTTP/1.1 200 ")) ++bigSaves;
    });
    for (const auto start = Clock::now(); bigSaves < 32 && Clock::now() - start < 30s;)
        std::this_thread::sleep_for(10ms);
    std::vector<double> took;
    std::vector<int> passed;
    LoopbackConnection saving("127.0.19.2", port);
    const std::string small = SaveBody(2000);
    for (int save = 0; save < 40; ++save) {
        const int before = bigSaves;
        const auto start = Clock::now();
        saving.Send(SaveHead(player, small.size()) + small);
        EXPECT_TRUE(saving.ReadAnswer(10s).starts_with("HTTP/1.1 200 "));
        took.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        passed.push_back(bigSaves - before);
    }
    done = true;
    savers.Join();
    const double p50 = Median(took);
    RecordProperty("p50us", static_cast<int>(p50 * 1000));
    RecordProperty("bigSavesPassedP50", Median(passed));
    RecordProperty("bigSaves", bigSaves.load());
    // Waiting its turn, a small save lets at most a few big ones by, however fast the machine runs them.
    EXPECT_LE(Median(passed), 3) << testing::PrintToString(passed);
#if !__has_feature(thread_sanitizer) && !__has_feature(address_sanitizer)
    EXPECT_LT(p50, 20.0) << testing::PrintToString(took);
#endif
}

TEST_F(ListenerTest, ABurstOfSignUpsFromOneAddressMakesFewAccountsAndOthersGoOn) {
    Start();
    std::atomic<int> made = 0, refused = 0;
    Clients clients(10, [&](int client) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const int status = SignIn("127.0.0.2", fmt::format("device-{}-{}", client, attempt));
            (status == 200 ? made : refused) += status == 200 || status == 429;
        }
    });
    EXPECT_LT(SlowestOfFive("127.0.0.3"), 1s);
    EXPECT_EQ(SignIn("127.0.0.3", "neighbour"), 200);
    clients.Join();
    EXPECT_EQ(made, SharedSignUps.burst);
    EXPECT_EQ(made + refused, 1000);

    const LoopbackAnswer answer = AskSignIn("127.0.0.2", "one more");
    EXPECT_EQ(answer.status, 429);
    EXPECT_EQ(nlohmann::json::parse(answer.body)["error"]["message"],
              "Too many new players from this address, try again later");
    // A player who already has an account still signs in, and the address earns one more account each interval.
    EXPECT_EQ(SignIn("127.0.0.2", "device-0-0"), 200);
    now += SharedSignUps.everySeconds;
    EXPECT_EQ(SignIn("127.0.0.2", "one more"), 200);
    EXPECT_EQ(SignIn("127.0.0.2", "and another"), 429);
}

TEST_F(ListenerTest, WithEveryDescriptorTakenTheStoreStillReads) {
#if __has_feature(undefined_behavior_sanitizer)
    // Its check of a type met for the first time opens a pipe, and with no descriptor left reports a fault of its own.
    GTEST_SKIP() << "the undefined-behaviour sanitizer needs descriptors of its own";
#endif
    Start();
    std::vector<LoopbackConnection> held;
    for (int client = 0; client < 64; ++client) held.emplace_back(fmt::format("127.0.5.{}", 1 + client), port);
    std::this_thread::sleep_for(200ms);
    // The process may open few more files than it has open now, and takes all but two of those: one connection more,
    // its end here and the server's, uses up the limit.
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        highest = std::max(highest, std::stoi(entry.path().filename().string()));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    lowered.rlim_cur = std::min<rlim_t>(saved.rlim_cur, static_cast<rlim_t>(highest) + 100);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> taken;
    for (int file = open("/dev/null", O_RDONLY); file >= 0; file = dup(file)) taken.push_back(file);
    for (int spare = 0; spare < 2; ++spare) {
        close(taken.back());
        taken.pop_back();
    }
    const LoopbackAnswer answer = AskOverLoopback("127.0.0.2", port, std::string(ServiceInfo), {}, {}, {}, 2s);
    for (const int file : taken) close(file);
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(answer.status, 200) << answer.body;
}

/// A certificate for 127.0.0.1 that signs itself, and its key, as PEM files in `folder`.
HttpEndpoint SecureEndpoint(const std::filesystem::path& folder) {
    const auto [certificate, key] = WriteSelfSignedCertificate(folder);
    return {.certificate = certificate, .privateKey = key};
}

size_t Collect(char* bytes, size_t size, size_t count, void* into) {
    static_cast<std::string*>(into)->append(bytes, size * count);
    return size * count;
}

/// The statuses of two service-information requests made one after the other with one client, and how many
/// connections that took.
std::pair<std::vector<long>, long> AskTwiceOnOneConnection(const std::string& base,
                                                           const std::filesystem::path& certificate) {
    CURL* client = curl_easy_init();
    std::string body;
    const std::string url = base + std::string(ServiceInfo.substr(1));
    curl_easy_setopt(client, CURLOPT_URL, url.c_str());
    if (!certificate.empty()) curl_easy_setopt(client, CURLOPT_CAINFO, certificate.c_str());
    curl_easy_setopt(client, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(client, CURLOPT_WRITEDATA, &body);
    std::vector<long> statuses;
    long connections = 0;
    for (int ask = 0; ask < 2; ++ask) {
        long status = 0, made = 0;
        if (curl_easy_perform(client) == CURLE_OK) curl_easy_getinfo(client, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(client, CURLINFO_NUM_CONNECTS, &made);
        statuses.push_back(status);
        connections += made;
    }
    curl_easy_cleanup(client);
    return {statuses, connections};
}

/// Whether the server, asked to close after its answer, says so under TLS rather than only closing the socket.
bool ClosesWithCloseNotify(int port) {
    TlsClient client(port);
    return client.Send(fmt::format("GET {} HTTP/1.1\r\nConnection: close\r\n\r\n", ServiceInfo)) &&
           client.ReadToEnd(2s).second;
}

TEST_F(ListenerTest, AnswersOverTlsAndAPlainClientThereHoldsNothing) {
    store.emplace(folder.Path(), Seed{.version = "7"}, [this] { return now.load(); });
    api.emplace(*store, "game");
    const HttpListener secure(*api, SecureEndpoint(folder.Path()), {.headSeconds = 1});
    ASSERT_TRUE(secure.Url().starts_with("https://"));
    // A client that speaks plain HTTP to it gets nothing, and the next is still answered.
    LoopbackConnection plain("127.0.0.1", PortOf(secure.Url()));
    plain.Send(fmt::format("GET {} HTTP/1.1\r\n\r\n", ServiceInfo));
    EXPECT_TRUE(plain.ClosedWithin(2s));

    const auto [statuses, connections] = AskTwiceOnOneConnection(secure.Url(), folder.Path() / "certificate.pem");
    EXPECT_EQ(statuses, (std::vector<long>{200, 200}));
    EXPECT_EQ(connections, 1);
    EXPECT_TRUE(ClosesWithCloseNotify(PortOf(secure.Url())));
}

TEST_F(ListenerTest, TlsClientsGetTheCheapKeyExchange) {
    store.emplace(folder.Path(), Seed{}, [this] { return now.load(); });
    api.emplace(*store, "game");
    const HttpListener secure(*api, SecureEndpoint(folder.Path()), {.headSeconds = 1});
    // A share on a costlier curve is answered by asking for another; a client with none of the cheap ones is refused.
    for (const auto& [groups, expected] : {std::pair{"X25519:P-256", NID_X25519},
                                           {"P-384:X25519", NID_X25519},
                                           {"P-521:P-256", NID_X9_62_prime256v1},
                                           {"P-384:P-521", NID_undef}}) {
        const TlsClient client(PortOf(secure.Url()), groups);
        EXPECT_EQ(client.Connected() ? SSL_get_negotiated_group(client.Native()) : NID_undef, expected) << groups;
    }
}

TEST_F(ListenerTest, AnswersTwoRequestsOnOneConnection) {
    Start();
    const auto [statuses, connections] = AskTwiceOnOneConnection(listener->Url(), {});
    EXPECT_EQ(statuses, (std::vector<long>{200, 200}));
    EXPECT_EQ(connections, 1);
}

TEST_F(ListenerTest, ThousandsAtOnceAreEachAnswered) {
    Start();
    // 2,000 requests from 100 addresses, all connected before any is sent.
    std::vector<LoopbackConnection> clients;
    for (int client = 0; client < 2000; ++client)
        clients.emplace_back(fmt::format("127.0.3.{}", 1 + client % 100), port);
    for (LoopbackConnection& client : clients)
        client.Send(fmt::format("GET {} HTTP/1.1\r\nConnection: close\r\n\r\n", ServiceInfo));
    std::map<std::string, int> answers;
    for (LoopbackConnection& client : clients) {
        const std::string answer = client.ReadToEnd(10s);
        ++answers[answer.substr(0, answer.find("\r\n"))];
    }
    EXPECT_EQ(answers, (std::map<std::string, int>{{"HTTP/1.1 200 OK", 2000}}));
}

TEST_F(ListenerTest, ChurningClientsLeaveAPlayerAtARoundTripsPaceAnswered) {
    Start({.perAddress = 32, .headSeconds = 1});
    // 300 addresses each hold 4 connections with half a head, and connect again whenever one is let go.
    HeldConnections churn(port, 1200,
                          [](size_t index) { return fmt::format("127.0.{}.{}", 4 + index / 250, 1 + index % 250); });
    std::this_thread::sleep_for(1500ms);
    int answered = 0;
    for (int ask = 0; ask < 100; ++ask) {
        LoopbackConnection player(fmt::format("127.0.9.{}", 1 + ask), port);
        std::this_thread::sleep_for(150ms);
        player.Send(fmt::format("GET {} HTTP/1.1\r\nConnection: close\r\n\r\n", ServiceInfo));
        answered += player.ReadToEnd(2s).starts_with("HTTP/1.1 200 ");
    }
    const int reconnected = churn.Stop();
    RecordProperty("answered", answered);
    RecordProperty("reconnected", reconnected);
    EXPECT_GE(answered, 95);
    EXPECT_GT(reconnected, 1200) << "the churn never churned";
}

TEST_F(ListenerTest, WithEverySlotHeldByHeadsThatNeverEndAPlayerIsAnswered) {
    Start({.total = 64, .perAddress = 32});
    // Four addresses hold twice the slots with heads that never end, and connect again whenever one is let go.
    HeldConnections hold(port, 128, [](size_t index) { return fmt::format("127.0.17.{}", 10 + index / 32); });
    std::this_thread::sleep_for(500ms);
    int answered = 0;
    for (int ask = 0; ask < 20; ++ask)
        answered += AskOverLoopback("127.0.17.2", port, std::string(ServiceInfo), {}, {}, {}, 2s).status == 200;
    const int reconnected = hold.Stop();
    RecordProperty("answered", answered);
    RecordProperty("reconnected", reconnected);
    EXPECT_GE(answered, 19);
}

TEST_F(ListenerTest, ConnectionsWhoseClientsTakeNothingGiveWayAndAPlayerKeepsItsConnection) {
    Start({.total = 256, .perAddress = 32});
    const std::string hoarder = Token("127.0.152.1", "hoarder"), player = Token("127.0.152.2", "player");
    ASSERT_EQ(AskOverLoopback("127.0.152.1", port, std::string(CloudSave), hoarder, "game", SaveBody(15 << 10)).status,
              200);
    // Eight addresses take every slot with connections that ask for the save of 15 KiB and that it be closed after its
    // answer, through a 1 KiB window, never read, and connect again whenever one is let go: with the player's one
    // more than the slots, one of them is always connecting again, and each takes the place of another.
    std::string get = SaveGet(hoarder);
    get.insert(get.size() - 2, "Connection: close\r\n");
    const auto flooder = [](size_t index) { return fmt::format("127.0.152.{}", 10 + index / 32); };
    HeldConnections hold(port, 256, flooder, get, 1 << 10);
    // Until each has its answer, those without one are idle as the player's connection would be.
    const auto withAnswers = [&] {
        int all = 0;
        for (size_t address = 0; address < 8; ++address) all += AnsweredFrom(port, flooder(address * 32));
        return all;
    };
    for (const auto start = Clock::now(); withAnswers() < 256 && Clock::now() - start < 10s;)
        std::this_thread::sleep_for(50ms);
    // The player saves on a connection that it keeps, then on a new connection each time, and then once more on the
    // one that it kept.
    const std::string save = SaveHead(player, SaveBody(2000).size()) + SaveBody(2000);
    LoopbackConnection kept("127.0.152.2", port);
    kept.Send(save);
    EXPECT_TRUE(kept.ReadAnswer(2s).starts_with("HTTP/1.1 200 "));
    int answered = 0;
    for (int ask = 0; ask < 20; ++ask) {
        answered +=
            AskOverLoopback("127.0.152.2", port, std::string(CloudSave), player, "game", SaveBody(2000), 2s).status ==
            200;
        std::this_thread::sleep_for(50ms);
    }
    kept.Send(save);
    const bool stillKept = kept.ReadAnswer(2s).starts_with("HTTP/1.1 200 ");
    const int reconnected = hold.Stop();
    RecordProperty("answered", answered);
    RecordProperty("reconnected", reconnected);
    EXPECT_GE(answered, 19);
    EXPECT_TRUE(stillKept);
    EXPECT_GT(reconnected, 0) << "none gave way";
}

TEST_F(ListenerTest, AConnectionWhoseClientResetsItGivesBackItsPlaceAndWhatItsAnswerHeld) {
    Start({.perAddress = 24, .heldMiB = 2});
    const std::string token = Token("127.0.153.1", "hoarder");
    ASSERT_EQ(AskOverLoopback("127.0.153.1", port, std::string(CloudSave), token, "game", SaveBody(100 << 10)).status,
              200);
    const auto read = [&] {
        return AskOverLoopback("127.0.153.4", port, "/api/services/app/UserStateClient/Get", token, "game").status;
    };
    // How many of as many kept connections as an address may hold are answered from `from` at once.
    const auto places = [&](const std::string& from) {
        std::vector<LoopbackConnection> asking;
        for (int client = 0; client < 24; ++client) {
            asking.emplace_back(from, port);
            asking.back().Send(fmt::format("GET {} HTTP/1.1\r\n\r\n", ServiceInfo));
        }
        int answered = 0;
        for (LoopbackConnection& connection : asking)
            answered += connection.ReadAnswer(2s).starts_with("HTTP/1.1 200 ");
        return answered;
    };
    // An address's every place, kept or closing after the answer, asks for the save through a 4 KiB window: what the
    // kernel holds of the answers fills the account's part (1.5 MiB here, about 19 of them; the rest are answered 503),
    // so that its read is refused meanwhile.
    for (const bool close : {false, true}) {
        const std::string from = close ? "127.0.153.3" : "127.0.153.2", how = close ? "closing" : "kept";
        std::string get = SaveGet(token);
        if (close) get.insert(get.size() - 2, "Connection: close\r\n");
        std::vector<LoopbackConnection> unread;
        for (int client = 0; client < 24; ++client) {
            unread.emplace_back(from, port, 4 << 10);
            unread.back().Send(get);
        }
        for (const auto start = Clock::now(); AnsweredFrom(port, from) < 24 && Clock::now() - start < 10s;)
            std::this_thread::sleep_for(20ms);
        // How much of each answer the kernel takes from the server at once varies with what the machine holds, and
        // what it has taken counts for less: where these leave room, more of the account's, from a second address, fill
        // its part.
        const std::string more = close ? "127.0.153.6" : "127.0.153.5";
        int status = read();
        for (int added = 1; status == 200 && added <= 24; ++added, status = read()) {
            unread.emplace_back(more, port, 4 << 10);
            unread.back().Send(get);
            for (const auto start = Clock::now(); AnsweredFrom(port, more) < added && Clock::now() - start < 2s;)
                std::this_thread::sleep_for(20ms);
        }
        EXPECT_EQ(status, 503) << how << ", the address's answers: " << StatusesWaitingFor(port, from) << "; "
                               << StatusesWaitingFor(port, more);
        EXPECT_EQ(AskOverLoopback(from, port, std::string(ServiceInfo)).status, 503) << how;
        // Reset by their client, they give both back long before the write deadline: the listener lets go of each,
        // and so of what its answer held, before the next case asks.
        for (LoopbackConnection& connection : unread) connection.Reset();
        for (const auto start = Clock::now(); ResetAndStillHeld(port) > 0 && Clock::now() - start < 2s;)
            std::this_thread::sleep_for(20ms);
        EXPECT_EQ(ResetAndStillHeld(port), 0) << how;
        for (const auto start = Clock::now(); status != 200 && Clock::now() - start < 2s; status = read())
            std::this_thread::sleep_for(50ms);
        EXPECT_EQ(status, 200) << how;
        int answered = places(from);
        for (const auto start = Clock::now(); answered < 24 && Clock::now() - start < 2s; answered = places(from))
            std::this_thread::sleep_for(100ms);
        EXPECT_EQ(answered, 24) << how;
    }
}

TEST_F(ListenerTest, DrainingAnswersTheRequestInFlightAndClosesKeptConnectionsAtOnce) {
    Start();
    // 20 kept connections that have had an answer, one that never asked, and one whose body is still coming.
    std::vector<LoopbackConnection> kept;
    for (int client = 0; client < 20; ++client) {
        kept.emplace_back(fmt::format("127.0.7.{}", 1 + client), port);
        kept.back().Send(fmt::format("GET {} HTTP/1.1\r\n\r\n", ServiceInfo));
        ASSERT_TRUE(kept.back().ReadAnswer(2s).starts_with("HTTP/1.1 200 "));
    }
    LoopbackConnection idle("127.0.0.2", port), busy("127.0.0.3", port);
    const std::string body = nlohmann::json{{"uniqueId", "late"}}.dump();
    busy.Send(fmt::format("POST {} HTTP/1.1\r\nGameId: game\r\nContent-Length: {}\r\n\r\n{}", GuestSignIn, body.size(),
                          body.substr(0, 4)));
    std::this_thread::sleep_for(100ms);
    const auto start = Clock::now();
    auto draining = std::async(std::launch::async, [this] { listener->Drain(5s); });
    int closed = idle.ClosedWithin(500ms);
    for (LoopbackConnection& connection : kept)
        closed += connection.ClosedWithin(
            std::max(0ms, std::chrono::duration_cast<std::chrono::milliseconds>(start + 500ms - Clock::now())));
    EXPECT_EQ(closed, 21) << "of 21 closed within 0.5 s";
    EXPECT_EQ(AskOverLoopback("127.0.0.4", port, std::string(ServiceInfo), {}, {}, {}, 1s).status, 0);
    busy.Send(body.substr(4));
    const std::string answer = busy.ReadToEnd(2s);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << answer;
    EXPECT_NE(answer.find("Connection: close"), std::string::npos);
    draining.get();
    EXPECT_LT(Clock::now() - start, 2s);
}

TEST_F(ListenerTest, ReadersOnKeptConnectionsAreAllAnsweredAcrossADrain) {
    Start();
    // Each reader asks again as soon as it has its answer, until one says the connection closes; a reader that finds
    // its connection closed before it asks has lost nothing. A drain reads a request that comes within 0.2 s of the
    // answer before it, which left after that request was sent; one that a busy machine kept longer may cross the
    // server's close, as HTTP allows, and the client would ask again.
    std::atomic<int> answered = 0, unanswered = 0;
    Clients readers(64, [&](int reader) {
        LoopbackConnection connection(fmt::format("127.0.8.{}", 1 + reader), port);
        const std::string request = fmt::format("GET {} HTTP/1.1\r\n\r\n", ServiceInfo);
        for (auto asked = Clock::now(); !connection.ClosedWithin(0ms);) {
            const auto previous = std::exchange(asked, Clock::now());
            if (!connection.Send(request)) return;
            const std::string answer = connection.ReadAnswer(5s);
            if (!answer.starts_with("HTTP/1.1 200 ")) {
                if (asked - previous < 200ms) ++unanswered;
                return;
            }
            ++answered;
            if (answer.find("\r\nConnection: close\r\n") != std::string::npos) return;
        }
    });
    std::this_thread::sleep_for(500ms);
    listener->Drain(5s);
    readers.Join();
    RecordProperty("answered", answered.load());
    EXPECT_EQ(unanswered, 0) << "of " << answered + unanswered;
    EXPECT_GT(answered, 64);
}

TEST_F(ListenerTest, TheAccessLogNamesABadHeadByItsOwnRequestLine) {
    const std::filesystem::path logFile = folder.Path() / "access.log";
    std::FILE* log = std::fopen(logFile.c_str(), "w");
    Start(SharedConnections, log);
    // Each after a good request on the same connection: a head refused past its request line, and one refused in it.
    for (const std::string_view bad : {"POST /api/nowhere?key=secret HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: "
                                       "2\r\n\r\n"sv,
                                       "GET /a b HTTP/1.1\r\n\r\n"sv}) {
        LoopbackConnection connection("127.0.0.2", port);
        connection.Send(fmt::format("GET {} HTTP/1.1\r\n\r\n", ServiceInfo));
        ASSERT_TRUE(connection.ReadAnswer(2s).starts_with("HTTP/1.1 200 "));
        connection.Send(bad);
        EXPECT_TRUE(connection.ReadToEnd(2s).starts_with("HTTP/1.1 400 ")) << bad;
    }
    listener.reset();
    std::fclose(log);
    std::ifstream written(logFile);
    std::vector<std::string> requests;
    for (std::string line; std::getline(written, line);) {
        // The time, the address, then what is checked, then the milliseconds.
        const size_t from = line.find(' ', line.find(' ') + 1) + 1;
        requests.push_back(line.substr(from, line.rfind(' ') - from));
    }
    const std::string good = fmt::format("GET {} 200", ServiceInfo);
    EXPECT_EQ(requests, (std::vector<std::string>{good, "POST /api/nowhere 400", good, "- - 400"}));
}

}  // namespace
}  // namespace server
