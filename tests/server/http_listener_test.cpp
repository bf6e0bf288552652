#include "server/http_listener.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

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

/// A certificate for 127.0.0.1 that signs itself, and its key, as PEM files in `folder`.
HttpEndpoint SecureEndpoint(const std::filesystem::path& folder) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    X509_sign(certificate, key, EVP_sha256());
    HttpEndpoint endpoint{.certificate = folder / "certificate.pem", .privateKey = folder / "key.pem"};
    FILE* file = std::fopen(endpoint.certificate.c_str(), "w");
    PEM_write_X509(file, certificate);
    std::fclose(file);
    file = std::fopen(endpoint.privateKey.c_str(), "w");
    PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(file);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return endpoint;
}

size_t Collect(char* bytes, size_t size, size_t count, void* into) {
    static_cast<std::string*>(into)->append(bytes, size * count);
    return size * count;
}

TEST_F(ListenerTest, AnswersOverTlsAndAPlainClientThereHoldsNothing) {
    store.emplace(folder.Path(), Seed{.version = "7"}, [this] { return now.load(); });
    api.emplace(*store, "game");
    const HttpListener secure(*api, SecureEndpoint(folder.Path()), {.readSeconds = 1});
    ASSERT_TRUE(secure.Url().starts_with("https://"));
    // A client that speaks plain HTTP to it gets nothing, and the next is still answered.
    LoopbackConnection plain("127.0.0.1", PortOf(secure.Url()));
    plain.Send(fmt::format("GET {} HTTP/1.1\r\n\r\n", ServiceInfo));
    EXPECT_TRUE(plain.ClosedWithin(2s));

    CURL* client = curl_easy_init();
    std::string body;
    long status = 0;
    const std::string url = secure.Url() + std::string(ServiceInfo.substr(1));
    curl_easy_setopt(client, CURLOPT_URL, url.c_str());
    curl_easy_setopt(client, CURLOPT_CAINFO, (folder.Path() / "certificate.pem").c_str());
    curl_easy_setopt(client, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(client, CURLOPT_WRITEDATA, &body);
    EXPECT_EQ(curl_easy_perform(client), CURLE_OK);
    curl_easy_getinfo(client, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(client);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(nlohmann::json::parse(body)["result"]["version"], "7");
}

}  // namespace
}  // namespace server
