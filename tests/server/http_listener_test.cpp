#include "server/http_listener.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <nlohmann/json.hpp>

#include "apps/common/folders.h"
#include "server/api.h"
#include "server/store.h"
#include "support/loopback_client.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view ServiceInfo = "/api/services/app/ServiceInfo/GetServiceInfo";
constexpr std::string_view GuestSignIn = "/api/TokenAuth/GuestAuthenticate";

/// A backend as players on other machines reach it, on a clock that the test moves.
class ListenerTest : public testing::Test {
protected:
    void Start(ConnectionLimits limits = SharedConnections) {
        store.emplace(
            folder.Path(), Seed{}, [this] { return now.load(); }, SharedSignUps);
        api.emplace(*store, "game");
        listener.emplace(*api, HttpEndpoint{}, limits);
        port = PortOf(listener->Url());
    }

    int SignIn(const std::string& from, const std::string& device) {
        return AskOverLoopback(from, port, std::string(GuestSignIn), {}, {},
                               nlohmann::json{{"uniqueId", device}}.dump())
            .status;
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

TEST_F(ListenerTest, TricklingConnectionsLeaveOthersAnswered) {
    Start();
    // 64 clients each send a request's head one line at a time and never finish it: from addresses of their own, and
    // then from the very address that asks.
    for (const bool sameAddress : {false, true}) {
        std::vector<LoopbackConnection> slow;
        for (int client = 0; client < 64; ++client) {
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

TEST_F(ListenerTest, OneAddressHoldsOnlyItsShareAndASlowRequestEndsAtItsDeadline) {
    Start({.perAddress = 8, .readSeconds = 1});
    std::vector<LoopbackConnection> idle;
    for (int client = 0; client < 12; ++client) {
        idle.emplace_back("127.0.0.2", port);
        std::this_thread::sleep_for(5ms);
    }
    std::this_thread::sleep_for(200ms);
    // The oldest waiting ones gave way to the newer, and give way again to a request that comes whole.
    std::vector<bool> ended;
    for (LoopbackConnection& connection : idle) ended.push_back(connection.ClosedWithin(1ms));
    EXPECT_EQ(ended,
              std::vector<bool>({true, true, true, true, false, false, false, false, false, false, false, false}));
    EXPECT_LT(SlowestOfFive("127.0.0.2"), 1s);
    EXPECT_TRUE(idle[4].ClosedWithin(1ms));
    // The rest are let go once their second is up.
    int left = 0;
    for (size_t client = 5; client < idle.size(); ++client) left += idle[client].ClosedWithin(1500ms);
    EXPECT_EQ(left, 7);
}

TEST_F(ListenerTest, ABurstOfSignUpsFromOneAddressMakesFewAccountsAndOthersGoOn) {
    Start();
    std::atomic<int> made = 0, refused = 0;
    std::vector<std::future<void>> clients;
    for (int client = 0; client < 10; ++client)
        clients.push_back(std::async(std::launch::async, [&, client] {
            for (int attempt = 0; attempt < 100; ++attempt) {
                const int status = SignIn("127.0.0.2", fmt::format("device-{}-{}", client, attempt));
                (status == 200 ? made : refused) += status == 200 || status == 429;
            }
        }));
    EXPECT_LT(SlowestOfFive("127.0.0.3"), 1s);
    EXPECT_EQ(SignIn("127.0.0.3", "neighbour"), 200);
    for (auto& client : clients) client.get();
    EXPECT_EQ(made, SharedSignUps.burst);
    EXPECT_EQ(made + refused, 1000);

    const LoopbackAnswer answer = AskOverLoopback("127.0.0.2", port, std::string(GuestSignIn), {}, {},
                                                  nlohmann::json{{"uniqueId", "one more"}}.dump());
    EXPECT_EQ(answer.status, 429);
    EXPECT_EQ(nlohmann::json::parse(answer.body)["error"]["message"],
              "Too many new players from this address, try again later");
    // A player who already has an account still signs in, and the address earns one more account each interval.
    EXPECT_EQ(SignIn("127.0.0.2", "device-0-0"), 200);
    now += SharedSignUps.everySeconds;
    EXPECT_EQ(SignIn("127.0.0.2", "one more"), 200);
    EXPECT_EQ(SignIn("127.0.0.2", "and another"), 429);
}

}  // namespace
}  // namespace server
