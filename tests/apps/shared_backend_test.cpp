/*
 * Plays whole games by script against a backend that runs in the test's own process. The fixture
 * starts the backend and points the games' realtime ports at it through the environment; each Play
 * then launches a game on a given folder and returns an empty string when the script passes. A
 * folder keeps its player between launches, so a second Play on it goes on as the same player,
 * while a new folder brings a new one. Derived fixtures tighten one limit of the backend each.
 */
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <thread>

#include "apps/common/folders.h"
#include "apps/playtest/playtest.h"
#include "engine/base/date_time.h"
#include "engine/data/settings.h"
#include "engine/data/yaml.h"
#include "server/local_backend.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

/// A key and a certificate for 127.0.0.1 that signs itself, such as `openssl req -x509` makes.
void MakeSelfSignedCertificate(const fs::path& certificateFile, const fs::path& keyFile) {
    // Both owners free what they hold on every way out; the raw pointer below only borrows the
    // certificate.
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    // The start lies an hour back, so that the certificate is already valid when it is used at
    // once.
    X509_gmtime_adj(X509_getm_notBefore(made), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made), 24 * 3600);
    // The certificate takes a reference of its own to the key, so the key's owner still frees only
    // its own.
    X509_set_pubkey(made, key.get());
    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, and the key that signs below is the one certified:
    // that makes it self-signed.
    X509_set_issuer_name(made, name);
    X509V3_CTX context{};
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, made, made, nullptr, nullptr, 0);
    // The games reach the backend by IP address, which is matched against an IP entry among the
    // alternative names. CA:TRUE lets the certificate stand as its own authority once it is
    // trusted.
    for (const auto& [extension, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* entry = X509V3_EXT_conf_nid(nullptr, &context, extension, value);
        // The certificate stores a copy, so the entry is still ours to free; -1 appends it after
        // those already there.
        X509_add_ext(made, entry, -1);
        X509_EXTENSION_free(entry);
    }
    // Signing comes last, because the signature covers every field set above; the result is the
    // signature's length, or 0 on failure.
    ASSERT_GT(X509_sign(made, key.get(), EVP_sha256()), 0);
    const auto write = [](const fs::path& file, const std::function<int(BIO*)>& pem) {
        // The file is closed when this owner goes at the end of the call, so it is complete before
        // anyone reads it.
        const std::unique_ptr<BIO, int (*)(BIO*)> output(BIO_new_file(file.c_str(), "w"), BIO_free);
        ASSERT_TRUE(output && pem(output.get()));
    };
    write(certificateFile, [&](BIO* output) { return PEM_write_bio_X509(output, made); });
    write(keyFile, [&](BIO* output) {
        return PEM_write_bio_PrivateKey(output, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

/// A backend such as ashfall-server runs, which several games on their own folders reach by its address.
class SharedBackendTest : public testing::Test {
protected:
    explicit SharedBackendTest(server::SignUpAllowance signUps = {}, server::RealtimeLimits realtime = {})
        : backend(Options(signUps, realtime)) {
        // The games' realtime links go to this backend, never to whatever else listens on the configured port.
        setenv("ASHFALL_REALTIME_TCP_PORT", std::to_string(backend.TcpPort()).c_str(), 1);
        setenv("ASHFALL_REALTIME_UDP_PORT", std::to_string(backend.UdpPort()).c_str(), 1);
    }
    // Later tests in the same process must not find the ports of a backend that is gone.
    ~SharedBackendTest() override {
        unsetenv("ASHFALL_REALTIME_TCP_PORT");
        unsetenv("ASHFALL_REALTIME_UDP_PORT");
    }

    // Returns a fresh set each time, so a test may change its copy and start a second backend from
    // it, as the HTTPS one does.
    server::BackendOptions Options(server::SignUpAllowance signUps, server::RealtimeLimits realtime = {}) const {
        // The ids come from the same shipped content that the games run on, so both sides agree on
        // them.
        const Value configuration = ReadYamlFile(ShippedContentFolder() / "config.yaml");
        return {.dataFolder = serverFolder.Path() / "server",
                .seed = server::ReadSeed(ShippedContentFolder() / "server.yaml"),
                .gameId = ReadSetting(configuration, "gameId"),
                .applicationKey = ReadSetting(configuration, "realtimeApplicationKey"),
                .now = [] { return WallClock::World().ToUnixSeconds(); },
                .signUps = signUps,
                .realtimeLimits = realtime};
    }

    /// Runs the script as a player on a folder of their own; empty when it passes, else what went wrong.
    std::string Play(const TemporaryFolder& folder, std::string_view script) {
        return Play(folder, script, backend.Url());
    }

    // Launches a new game for each call and ends it on return; what passes from one call to the
    // next is what lies in the folder and in the backend.
    std::string Play(const TemporaryFolder& folder, std::string_view script, const std::string& address) {
        std::ostringstream output;
        Playtest play({.contentFolders = {ShippedContentFolder()},
                       .dataFolder = folder.Path(),
                       .serverAddress = address,
                       .seed = 1},
                      30, output);
        try {
            play.RunScript(script);
        } catch (const PlayFailure& failure) {
            // What the script printed comes before the reason, to help find the cause; on a pass
            // the printed lines are dropped, so that tests can compare with an empty string.
            return output.str() + failure.what();
        }
        return {};
    }

    // Must stay above the backend: members are built in this order, and the backend's options take
    // this path. It also outlives the backend, whose database lies in it.
    TemporaryFolder serverFolder;
    server::LocalBackend backend;
};

TEST_F(SharedBackendTest, TwoPlayersSeeEachOtherOnTheBoards) {
    const TemporaryFolder first, second;
    // Filled in with a different name for each player; as it is not a compile-time constant, fmt
    // takes it only through fmt::runtime.
    const std::string rename = "tap ProfileButton\ntap EditNameButton\ntype \"{}\"\ntap ConfirmNameButton\nwait 1\n";
    EXPECT_EQ(Play(first, "veteran\n" + fmt::format(fmt::runtime(rename), "Ada")), "");
    // Both stand at the foot of the board, below the rivals.
    const std::string toTheFoot = "mouse at 640 300\nmouse wheel -30\nwait 0.5\n";
    EXPECT_EQ(Play(second, "veteran\n" + fmt::format(fmt::runtime(rename), "Bo") +
                               "tap BackButton\ntap RankingButton\nwait text \"Ironside\"\n" + toTheFoot +
                               "expect text \"Ada\"\n"),
              "");
    // The first player's folder already holds a game, so this launch goes straight to the menu,
    // and it can now see the name that the second took after the first had left.
    EXPECT_EQ(Play(first, "wait scene MainSceneNew\ntap RankingButton\nwait text \"Ironside\"\n" + toTheFoot +
                              "expect text \"Bo\"\n"),
              "");
}

TEST_F(SharedBackendTest, ASocialSignInOnASecondFolderOffersBothGamesAndRestoresTheChosenOne) {
    const TemporaryFolder first, second;
    // The stand-in network's account is a secret of the folder, so the second folder names the same account.
    const std::string signIn =
        "social account Ada\ntap MenuButton\nwait 1.1\ntap AccountEntry\nwait scene AccountLogin\n"
        "wait tap FacebookButton\ntap FacebookButton\n";
    // The odd sum of coins marks this game, so that the second folder can tell it from its own.
    EXPECT_EQ(Play(first, "veteran\nset GameManager.gameData.topBarData.coins 4321\ncall GameManager.SaveGameData\n" +
                              signIn + "wait scene MainSceneNew\n"),
              "");
    // The second folder has a game of its own by the time it signs in, which is why a choice is
    // offered. The coins are checked again after a restart, to show that the restored game was
    // saved and not just held in memory.
    EXPECT_EQ(
        Play(second, "veteran\n" + signIn +
                         "wait text \"A saved game was found\"\ntap LoadButton\nwait scene MainSceneNew\n"
                         "expect GameManager.gameData.topBarData.coins == 4321\nrestart\nwait scene MainSceneNew\n"
                         "expect GameManager.gameData.topBarData.coins == 4321\n"
                         "expect SaveProgressButton:active == false\n"),
        "");
}

TEST_F(SharedBackendTest, OverHttpsATrustedCertificateSignsInAndAnUntrustedOneIsNamedInTheLog) {
    const TemporaryFolder keys, secureFolder, refused, trusted;
    const fs::path certificate = keys.Path() / "cert.pem";
    MakeSelfSignedCertificate(certificate, keys.Path() / "key.pem");
    server::BackendOptions options = Options({});
    // The fixture's backend is running too, so this one needs a database of its own.
    options.dataFolder = secureFolder.Path() / "server";
    options.http = {.certificate = certificate, .privateKey = keys.Path() / "key.pem"};
    const server::LocalBackend secure(std::move(options));
    const std::string host = secure.Url().substr(8, secure.Url().size() - 9);
    ASSERT_TRUE(secure.Url().starts_with("https://127.0.0.1:"));

    EXPECT_EQ(Play(refused,
                   fmt::format("wait text \"Headquarters does not answer\"\n"
                               "wait log \"A request to {} failed: SSL certificate problem: self-signed\" 1\n",
                               host),
                   secure.Url()),
              "");
    // The player's own trust file, given to the game; the system's store is left as it was.
    setenv("ASHFALL_TRUSTED_CERTIFICATES", certificate.c_str(), 1);
    // A fresh folder, so that nothing from the refused run plays a part.
    EXPECT_EQ(
        Play(trusted, "wait scene MBeachTutorial\nexpect no text \"Headquarters does not answer\"\n", secure.Url()),
        "");
    unsetenv("ASHFALL_TRUSTED_CERTIFICATES");
}

TEST_F(SharedBackendTest, NoLineOfTheLogHoldsThePlayersIdOrToken) {
    const TemporaryFolder folder;
    // A fight, a restart and the boards make the game talk to the backend in several ways before
    // its log is read.
    EXPECT_EQ(Play(folder,
                   "veteran\nlevel 1\nfight good\nwait text \"Accuracy Bonus\"\nrestart\nwait scene MainSceneNew\n"
                   "tap RankingButton\nwait text \"Ironside\"\n"),
              "");
    const auto preferences = nlohmann::json::parse(std::ifstream(folder.Path() / "preferences"));
    const std::string id = preferences.at("UserId"), token = preferences.at("valdrakeTokenKey");
    // An empty token would be found in every line, and the search below would mean nothing.
    ASSERT_FALSE(token.empty());
    // The id counts only as a whole number: 42 is found in "user 42," but not in 1420, so longer
    // numbers that happen to contain it do not fail the test.
    const std::regex wholeId("(^|[^0-9])" + id + "([^0-9]|$)");
    std::ifstream log(folder.Path() / "logs" / "ashfall.log");
    int lines = 0;
    for (std::string line; std::getline(log, line); ++lines) {
        EXPECT_FALSE(std::regex_search(line, wholeId)) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
    // Without this, a log that is missing or nearly empty would pass unread.
    EXPECT_GT(lines, 100);
}

/// One that has just taken as many new players from this machine's address as it takes at once.
class BusySharedBackendTest : public SharedBackendTest {
protected:
    // The first account at time t moves the address's mark to t + 3600. A second at t + 5 would
    // need t + 7200, past the limit of t + 3605, and is refused.
    BusySharedBackendTest() : SharedBackendTest({.burst = 1, .everySeconds = 3600}) {}
};

TEST_F(BusySharedBackendTest, ANewPlayerIsToldToTryLaterWhileOneWithAnAccountPlays) {
    const TemporaryFolder first, second;
    EXPECT_EQ(Play(first, "veteran\n"), "");
    // The refusal must be told apart from a backend that cannot be reached, hence the check for
    // the other message.
    EXPECT_EQ(Play(second,
                   "wait text \"Too many new players\" 10\nexpect text \"Try again in a few minutes\"\n"
                   "expect no text \"No connection\"\n"),
              "");
    // Signing in to an account that exists takes nothing from the allowance, so the first player
    // still gets in.
    EXPECT_EQ(Play(first, "wait scene MainSceneNew\n"), "");
}

/// One whose realtime links have a greeting time far shorter than a player's stay in the menus.
class ShortRealtimeDeadlineTest : public SharedBackendTest {
protected:
    ShortRealtimeDeadlineTest() : SharedBackendTest({}, {.greeting = std::chrono::milliseconds(300)}) {}

    /// The realtime events kept, as their names with "player" or "nobody" before them, in their order.
    std::vector<std::string> KeptEvents() {
        // Opens the file that the running backend writes to, so the events are read as they were
        // stored; the path must match the folder given in Options.
        server::Database database(serverFolder.Path() / "server" / "backend.sqlite");
        std::vector<std::string> events;
        for (const server::Row& row :
             database.Run("SELECT iif(user IS NULL, 'nobody ', 'player ') || json_extract(body, '$.Name') "
                          "FROM reports WHERE kind = 'tcp 9' ORDER BY id"))
            events.push_back(row.Text(0));
        return events;
    }
};

TEST_F(ShortRealtimeDeadlineTest, AGameLeftInTheMenuLongerThanEveryDeadlineHasItsBattleKept) {
    const TemporaryFolder folder;
    std::ostringstream output;
    // Built here and not through Play, since the same game has to stay open across the pause
    // between two scripts.
    Playtest play({.contentFolders = {ShippedContentFolder()},
                   .dataFolder = folder.Path(),
                   .serverAddress = backend.Url(),
                   .seed = 1},
                  30, output);
    try {
        // Launched again, the game greets with the token that it has by then and is known on its link.
        play.RunScript("veteran\nrestart\nwait scene MainSceneNew\n");
        // Events from the launches so far are counted, so that only those sent after the pause are
        // judged.
        const size_t beforeThePause = KeptEvents().size();
        // In real time, which the listener's deadlines count; the game's own clock stands still meanwhile, and its
        // link sends nothing.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        play.RunScript("level 1\nfight good\nwait text \"Accuracy Bonus\"\n");
        const std::vector<std::string> events = KeptEvents();
        // Skipping by count works because the events are in the order of their ids and the earlier
        // ones are still kept.
        const std::vector<std::string> battle(events.begin() + static_cast<ptrdiff_t>(beforeThePause), events.end());
        // A battle may send other events as well, so these four need only be among them.
        EXPECT_THAT(battle, testing::IsSupersetOf({"player mission_enter", "player mission_exit_finished_success",
                                                   "player enemy_kill_15", "player primary_ammo_spent"}));
        // Had the link lost its player during the pause, the events after it would be kept under
        // nobody.
        EXPECT_THAT(battle, testing::Each(testing::StartsWith("player "))) << "an event went unrecognised";
    } catch (const PlayFailure& failure) {
        FAIL() << output.str() << failure.what();
    }
}

}  // namespace
