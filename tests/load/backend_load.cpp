// ashfall-backend-load SERVER CONTENT [--players N] [--slow N] [--seconds S] [--pause MS] [--kills N] [--seed N]
//                     [--hold N] [--siege N] [--tls N]
//
// Starts ashfall-server on a fresh folder and loopback, and plays it as many players at once, each from an address of
// its own: they sign in, save their state, post scores, read the boards and claim their inbox, each pausing about
// --pause milliseconds (half to one and a half times it) between requests, beside connections
// that send their requests a line at a time. Prints requests a second, the 50th and 99th percentile latency and the
// errors. With --kills, the server is stopped dead at random moments that many times and started again on the same
// folder; at the end every write that it acknowledged must be there, and the database must pass its integrity check.
// With --hold, first opens that many connections that each send half a request's head, and prints what the server's
// resident memory grew by for each. With --siege, first plays hostile clients, each from addresses of its own, and
// prints what they made the server hold: one that sends a chunked body's trailer without end, 300 players who each
// keep their connection after saving 1 MiB, 3,000 saves with no one's token, and N players' saves that stop after their
// first byte, 32 to an address, beside an honest player. With --tls N, serves HTTPS instead and measures only what TLS
// costs it: the server's processor time for each of N handshakes of clients that offer X25519, a P-384 share before
// X25519, and P-384 alone, and with --hold, what each held TLS connection costs and what the server keeps once they
// have gone. Exits 1 on any failure.
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "support/load_options.h"
#include "support/loopback_client.h"
#include "support/tls_client.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

struct Options {
    std::string server, content;
    int players = 200, slow = 64, seconds = 60, pause = 250, kills = 0, hold = 0, siege = 0, tls = 0;
    unsigned seed = 1;
};

std::string GameId(const std::string& content) {
    // The one setting the load needs, read without the engine's reader.
    std::ifstream config(std::filesystem::path(content) / "config.yaml");
    for (std::string line; std::getline(config, line);)
        if (line.starts_with("gameId:")) {
            std::string value = line.substr(7);
            std::erase_if(value, [](char c) { return c == ' ' || c == '"' || c == '\''; });
            return value;
        }
    throw std::runtime_error("config.yaml has no gameId");
}

/// The shipped configuration with the realtime listener on free ports, so that runs beside other backends share none.
std::filesystem::path ConfigurationWithFreePorts(const std::string& content, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ifstream shipped(std::filesystem::path(content) / "config.yaml");
    std::ofstream written(folder / "config.yaml");
    for (std::string line; std::getline(shipped, line);)
        written << (line.starts_with("realtimeTcpPort:") || line.starts_with("realtimeUdpPort:")
                        ? line.substr(0, line.find(':') + 1) + " 0"
                        : line)
                << '\n';
    return folder;
}

int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof place;
    bind(probe, reinterpret_cast<sockaddr*>(&place), sizeof place);
    getsockname(probe, reinterpret_cast<sockaddr*>(&place), &size);
    close(probe);
    return ntohs(place.sin_port);
}

/// The server as a child process, started again on the same folder and port after each kill.
class ServerProcess {
public:
    ServerProcess(const Options& options, std::filesystem::path data)
        : options(options),
          data(std::move(data)),
          configuration(ConfigurationWithFreePorts(options.content, this->data / "content")),
          seed(std::filesystem::path(options.content) / "server.yaml"),
          port(FreePort()) {
        if (options.tls > 0) std::tie(certificate, key) = WriteSelfSignedCertificate(this->data);
    }
    ~ServerProcess() { Stop(SIGTERM); }

    void Start() {
        child = fork();
        if (child == 0) {
            const std::string listen = fmt::format("127.0.0.1:{}", port);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            if (options.tls > 0)
                execl(options.server.c_str(), options.server.c_str(), "--listen", listen.c_str(), "--data",
                      data.c_str(), "--content", configuration.c_str(), "--seed", seed.c_str(), "--cert",
                      certificate.c_str(), "--key", key.c_str(), nullptr);
            else
                execl(options.server.c_str(), options.server.c_str(), "--listen", listen.c_str(), "--data",
                      data.c_str(), "--content", configuration.c_str(), "--seed", seed.c_str(), nullptr);
            _exit(127);
        }
        const auto deadline = Clock::now() + 20s;
        while (!Answers()) {
            if (Clock::now() > deadline) throw std::runtime_error("the server did not start");
            std::this_thread::sleep_for(20ms);
        }
    }

    void Stop(int signal) {
        if (child <= 0) return;
        kill(child, signal);
        waitpid(child, nullptr, 0);
        child = -1;
    }

    /// Whether the server answers the service information, to a client that offers `groups` when it speaks TLS.
    bool Answers(const std::string& from = "127.0.0.1", const char* groups = nullptr) const {
        const std::string path = "/api/services/app/ServiceInfo/GetServiceInfo";
        if (options.tls == 0) return AskOverLoopback(from, port, path, {}, {}, {}, 1s).status == 200;
        TlsClient client(port, groups, from);
        return client.Send(fmt::format("GET {} HTTP/1.1\r\nConnection: close\r\n\r\n", path)) &&
               client.ReadToEnd(2s).first.starts_with("HTTP/1.1 200 ");
    }

    /// The processor time that the server has used, user and system, in milliseconds.
    double ProcessorMilliseconds() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", child));
        const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        // After the name: state, then eleven more before utime and stime.
        for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
        double user = 0, system = 0;
        fields >> user >> system;
        return (user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    /// The server's resident memory, in KiB.
    int64_t ResidentKiB() const {
        std::ifstream status(fmt::format("/proc/{}/status", child));
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6));
        return 0;
    }

    const Options& options;
    const std::filesystem::path data, configuration, seed;
    std::filesystem::path certificate, key;
    const int port;

private:
    pid_t child = -1;
};

/// Every latency and error of the run.
struct Tally {
    std::mutex mutex;
    std::vector<double> milliseconds;
    std::atomic<int64_t> errors = 0;

    void Add(Clock::duration took, bool failed) {
        if (failed) ++errors;
        const std::lock_guard lock(mutex);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(took).count());
    }
};

/// What one simulated player knows the server acknowledged, and what it sent without knowing.
struct Player {
    std::string address, device, token;
    int64_t userId = 0;
    int64_t savedAcked = 0, savedSent = 0;
    int64_t scoreAcked = 0, scoreSent = 0;
    bool claimAcked = false;
};

class Load {
public:
    Load(const Options& options, ServerProcess& server)
        : options(options), server(server), gameId(GameId(options.content)), players(options.players) {
        for (int index = 0; index < options.players; ++index) {
            players[index].address = fmt::format("127.0.{}.{}", 2 + index / 250, 1 + index % 250);
            players[index].device = fmt::format("load-player-{}", index);
        }
    }

    void Run() {
        const auto start = Clock::now(), end = start + std::chrono::seconds(options.seconds);
        std::vector<std::thread> threads;
        threads.emplace_back([&] { TrickleUntil(end); });
        for (Player& player : players) threads.emplace_back([&] { PlayUntil(player, end); });
        if (options.kills > 0) threads.emplace_back([&] { KillWithin(start); });
        for (std::thread& thread : threads) thread.join();
    }

    void Report(double seconds) {
        std::vector<double>& times = tally.milliseconds;
        std::sort(times.begin(), times.end());
        const auto percentile = [&times](double share) {
            return times.empty() ? 0.0 : times[std::min(times.size() - 1, static_cast<size_t>(share * times.size()))];
        };
        fmt::print(
            "{} players pausing {} ms, {} slow connections, {} s: {} requests, {:.0f} a second, p50 {:.1f} ms, "
            "p99 {:.1f} ms, {} errors\n",
            options.players, options.pause, options.slow, options.seconds, times.size(), times.size() / seconds,
            percentile(0.5), percentile(0.99), tally.errors.load());
    }

    int64_t Errors() const { return tally.errors; }
    std::atomic<int> killed = 0;
    std::vector<Player>& Players() { return players; }

private:
    /// One request, counted; the result on a 200, else null.
    Json Ask(Player& player, const std::string& path, const Json& body = {}) {
        const auto start = Clock::now();
        const LoopbackAnswer answer = AskOverLoopback(player.address, server.port, path, player.token, gameId,
                                                      body.is_null() ? std::string() : body.dump(), 10s);
        const bool failed = answer.status != 200;
        // While the server is down by design, a refused request is no fault of its own.
        if (!(failed && options.kills > 0)) tally.Add(Clock::now() - start, failed);
        if (failed) return nullptr;
        const Json parsed = Json::parse(answer.body, nullptr, false);
        return parsed.is_object() && parsed.contains("result") ? parsed["result"] : Json();
    }

    void PlayUntil(Player& player, Clock::time_point end) {
        std::mt19937 random(options.seed * 7919 + std::hash<std::string>()(player.device));
        const auto think = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(options.pause / 2 + random() % (options.pause + 1)));
        };
        while (player.token.empty() && Clock::now() < end) {
            const Json signedIn = Ask(player, "/api/TokenAuth/GuestAuthenticate", {{"uniqueId", player.device}});
            if (signedIn.is_object()) {
                player.token = signedIn.value("accessToken", "");
                player.userId = signedIn.value("userId", int64_t{0});
            }
            think();
        }
        const std::string app = "/api/services/app/";
        for (int step = 0; Clock::now() < end; ++step) {
            switch (step % 6) {
                case 0: {
                    const int64_t count = ++player.savedSent;
                    if (!Ask(player, app + "UserStateClient/CreateOrUpdate", {{"state", fmt::format("save {}", count)}})
                             .is_null())
                        player.savedAcked = std::max(player.savedAcked, count);
                    break;
                }
                case 1: {
                    player.scoreSent += 10;
                    const Json body = {{"alias", "Load"},
                                       {"score", 10},
                                       {"duration", 0},
                                       {"countryCode", "us"},
                                       {"userRank", Json::object()}};
                    if (!Ask(player, app + "LeaderBoardClient/SaveRecord", body).is_null()) player.scoreAcked += 10;
                    break;
                }
                case 2: Ask(player, app + "LeaderBoardClient/CurrentLeaderBoard"); break;
                case 3: Ask(player, app + "NotificationClient/GetAll?maxResultCount=10&skipCount=0"); break;
                case 4: {
                    const Json claim =
                        Ask(player, app + "NotificationClient/UpdateNotificationStatus",
                            {{"id", "welcome"}, {"isRead", true}, {"isClaimed", true}, {"isDelete", false}});
                    if (claim.is_object() && claim["isClaimed"] == true) player.claimAcked = true;
                    break;
                }
                case 5: Ask(player, app + "ServiceInfo/GetServiceInfo"); break;
            }
            think();
        }
    }

    /// Connections that each send a line of a request's head every two seconds, opened again when the server ends one.
    void TrickleUntil(Clock::time_point end) {
        std::vector<std::optional<LoopbackConnection>> slow(options.slow);
        while (Clock::now() < end) {
            for (int index = 0; index < options.slow; ++index) {
                std::optional<LoopbackConnection>& connection = slow[index];
                if (connection && connection->ClosedWithin(0ms)) connection.reset();
                try {
                    if (!connection) {
                        connection.emplace(fmt::format("127.0.1.{}", 1 + index % 250), server.port);
                        connection->Send("GET /api/services/app/ServiceInfo/GetServiceInfo HTTP/1.1\r\n");
                    }
                    connection->Send("X-Slow: 1\r\n");
                } catch (const std::exception&) {
                    connection.reset();
                }
            }
            std::this_thread::sleep_for(2s);
        }
    }

    /// Kills at moments drawn at random within the run, leaving its first and last twentieth alone.
    void KillWithin(Clock::time_point start) {
        std::mt19937 random(options.seed);
        std::uniform_real_distribution<double> share(0.05, 0.95);
        std::vector<double> moments(options.kills);
        for (double& moment : moments) moment = share(random) * options.seconds;
        std::sort(moments.begin(), moments.end());
        for (const double moment : moments) {
            std::this_thread::sleep_until(
                start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(moment)));
            server.Stop(SIGKILL);
            ++killed;
            server.Start();
        }
    }

    const Options& options;
    ServerProcess& server;
    const std::string gameId;
    std::vector<Player> players;
    Tally tally;
};

/// After a last kill: the database passes its check and holds every acknowledged write.
int CheckDurability(const std::filesystem::path& file, std::vector<Player>& players) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        fmt::print("The database does not open: {}\n", sqlite3_errmsg(database));
        return 1;
    }
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(database, sqlite3_close);
    const auto text = [database](const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string value;
        if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return value;
    };
    int faults = 0;
    if (const std::string check = text("PRAGMA integrity_check"); check != "ok") {
        fmt::print("The integrity check says: {}\n", check);
        ++faults;
    }
    for (const Player& player : players) {
        if (player.token.empty()) continue;
        const std::string id = std::to_string(player.userId);
        const std::string state = text("SELECT state FROM users WHERE id = " + id);
        const int64_t saved = state.starts_with("save ") ? std::stoll(state.substr(5)) : 0;
        const std::string scoreText = text("SELECT score FROM scores WHERE board = 'main' AND user = " + id);
        const int64_t score = scoreText.empty() ? 0 : std::stoll(scoreText);
        const bool claimed = text("SELECT claimed FROM messages WHERE id = 'welcome' AND user = " + id) == "1";
        const bool known = !text("SELECT 1 FROM users WHERE id = " + id).empty();
        if (!known || saved < player.savedAcked || saved > player.savedSent || score < player.scoreAcked ||
            score > player.scoreSent || (player.claimAcked && !claimed)) {
            if (++faults <= 10)
                fmt::print(
                    "A player lost an acknowledged write: account {}, save {} of {}..{}, score {} of {}..{}, "
                    "claim {} of {}\n",
                    known, saved, player.savedAcked, player.savedSent, score, player.scoreAcked, player.scoreSent,
                    claimed, player.claimAcked);
        }
    }
    return faults == 0 ? 0 : 1;
}

/// Holds `count` connections with half a head each, 30 to an address, and says what each costs the server.
bool Hold(const ServerProcess& server, int count) {
    const int64_t before = server.ResidentKiB();
    std::vector<LoopbackConnection> held;
    for (int index = 0; index < count; ++index) {
        held.emplace_back(fmt::format("127.0.{}.{}", 10 + index / 30 / 250, 1 + index / 30 % 250), server.port);
        held.back().Send("GET /api/services/app/ServiceInfo/GetServiceInfo HTTP/1.1\r\nHost: a\r\n");
    }
    std::this_thread::sleep_for(1s);
    const int64_t after = server.ResidentKiB();
    int open = 0;
    for (LoopbackConnection& connection : held) open += !connection.ClosedWithin(0ms);
    fmt::print("{} connections held, {} still open after a second: {:.1f} KiB each ({} KiB to {} KiB)\n", count, open,
               static_cast<double>(after - before) / count, before, after);
    return open == count;
}

const std::string SignInPath = "/api/TokenAuth/GuestAuthenticate";
const std::string SavePath = "/api/services/app/UserStateClient/CreateOrUpdate";

/// Tokens of new players, `perAddress` of them signed in from each of the addresses `127.0.{block}.1` on.
std::vector<std::pair<std::string, std::string>> SignUp(const ServerProcess& server, const std::string& gameId,
                                                        int block, int count, int perAddress) {
    std::vector<std::pair<std::string, std::string>> players(count);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 16; ++thread)
        threads.emplace_back([&, thread] {
            for (int index = thread; index < count; index += 16) {
                const std::string from =
                    fmt::format("127.0.{}.{}", block + index / perAddress / 250, 1 + index / perAddress % 250);
                const LoopbackAnswer answer =
                    AskOverLoopback(from, server.port, SignInPath, {}, gameId,
                                    Json{{"uniqueId", fmt::format("siege-{}-{}", block, index)}}.dump());
                const Json parsed = Json::parse(answer.body, nullptr, false);
                if (answer.status == 200) players[index] = {from, parsed["result"].value("accessToken", "")};
            }
        });
    for (std::thread& thread : threads) thread.join();
    if (std::ranges::any_of(players, [](const auto& player) { return player.second.empty(); }))
        throw std::runtime_error("a player of the siege could not sign up");
    return players;
}

std::string SaveHead(const std::string& token, const std::string& gameId, size_t bytes) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer {}\r\nGameId: {}\r\nContent-Length: {}\r\n\r\n", SavePath,
        token, gameId, bytes);
}

/// One connection sends a chunked sign-in's trailer, for up to 10 s or 256 MiB: it must be refused before the server
/// grows by 16 MB.
bool EndlessTrailer(const ServerProcess& server, const std::string& gameId) {
    const int64_t before = server.ResidentKiB();
    int64_t most = before;
    LoopbackConnection connection("127.0.20.1", server.port);
    connection.Send(fmt::format(
        "POST {} HTTP/1.1\r\nGameId: {}\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{{}}\r\n0\r\n", SignInPath, gameId));
    std::string lines, answer;
    for (int line = 0; line < 8192; ++line) lines += "X-T: 1\r\n";
    int64_t sent = 0;
    const auto end = Clock::now() + 10s;
    while (answer.empty() && Clock::now() < end && sent < (256 << 20) && connection.Send(lines)) {
        sent += static_cast<int64_t>(lines.size());
        answer = connection.ReadToEnd(0ms);
        most = std::max(most, server.ResidentKiB());
    }
    answer += connection.ReadToEnd(100ms);
    const bool refused = answer.starts_with("HTTP/1.1 400 ");
    fmt::print("An endless trailer: {} after {} KiB, the server grown by {:.1f} MB at most\n",
               refused ? "400" : "not refused", sent >> 10, static_cast<double>(most - before) / 1024);
    return refused && most - before < 16 * 1024;
}

/// 300 players each keep their connection after saving 1 MiB: within a second of the last answer, the server must
/// hold less than 50 MB more than before.
bool KeptSaves(const ServerProcess& server, const std::string& gameId) {
    const auto players = SignUp(server, gameId, 21, 300, 1);
    const std::string body = Json{{"state", std::string((1 << 20) - 12, 'x')}}.dump();
    const int64_t before = server.ResidentKiB();
    std::vector<LoopbackConnection> kept;
    int saved = 0;
    for (const auto& [from, token] : players) {
        kept.emplace_back(from, server.port);
        kept.back().Send(SaveHead(token, gameId, body.size()) + body);
        saved += kept.back().ReadAnswer(10s).starts_with("HTTP/1.1 200 ");
    }
    const int64_t answered = server.ResidentKiB();
    std::this_thread::sleep_for(1s);
    const int64_t after = server.ResidentKiB();
    fmt::print(
        "300 kept connections after a 1 MiB save each ({} answered 200): the server holds {:.1f} MB more at "
        "their last answer, {:.1f} MB a second later\n",
        saved, static_cast<double>(answered - before) / 1024, static_cast<double>(after - before) / 1024);
    return saved == 300 && after - before < 50 * 1024;
}

/// 3,000 saves announced at 1 MiB with tokens that are no one's, 30 to an address, each sent on to just short of its
/// length: each must be answered 401 before its body, the server grow by under 64 MB, and an honest player who saves
/// right after them be answered 200 every time, each within 2 s.
bool BadTokenSaves(const ServerProcess& server, const std::string& gameId) {
    const auto honest = SignUp(server, gameId, 50, 1, 1).front();
    const int64_t before = server.ResidentKiB();
    const double processorBefore = server.ProcessorMilliseconds();
    const auto start = Clock::now();
    std::vector<LoopbackConnection> held;
    for (int index = 0; index < 3000; ++index) {
        held.emplace_back(fmt::format("127.0.{}.{}", 51 + index / 30 / 250, 1 + index / 30 % 250), server.port);
        held.back().Send(SaveHead(fmt::format("nobody-{}", index), gameId, 1 << 20));
    }
    // What the server did not refuse it has to take in, a part at a time, as a real body would come.
    const std::string part(64 << 10, 'x');
    for (int round = 0; round < 15; ++round)
        for (LoopbackConnection& connection : held) connection.Send(part);
    const int64_t grown = server.ResidentKiB() - before;
    int answered = 0;
    Clock::duration slowest{};
    for (int ask = 0; ask < 20; ++ask) {
        const auto asked = Clock::now();
        answered += AskOverLoopback(honest.first, server.port, SavePath, honest.second, gameId,
                                    Json{{"state", fmt::format("beside {}", ask)}}.dump(), 2s)
                        .status == 200;
        slowest = std::max(slowest, Clock::now() - asked);
    }
    const double processor = server.ProcessorMilliseconds() - processorBefore;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    int refused = 0;
    for (LoopbackConnection& connection : held) refused += connection.ReadToEnd(0ms).starts_with("HTTP/1.1 401 ");
    fmt::print(
        "3000 saves announced at 1 MiB with no one's token, 960 KiB sent each: {} answered 401, the server grown by "
        "{:.1f} MB and busy {:.1f} processor-seconds in {:.1f} s; an honest player answered 200 {} times in 20, the "
        "slowest in {:.0f} ms\n",
        refused, static_cast<double>(grown) / 1024, processor / 1000, seconds, answered,
        std::chrono::duration<double, std::milli>(slowest).count());
    return refused == 3000 && grown < 64 * 1024 && answered == 20;
}

/// `count` players' saves, announced at 1 MiB, stop after their first byte, 32 to an address: each must end within
/// 15 s, and an honest player must be answered 200 at least 19 times in 20, 20 s after they began.
bool StoppedBodies(const ServerProcess& server, const std::string& gameId, int count) {
    const auto players = SignUp(server, gameId, 30, count, 32);
    const auto honest = SignUp(server, gameId, 40, 1, 1).front();
    const auto start = Clock::now();
    std::vector<LoopbackConnection> stopped;
    for (const auto& [from, token] : players) {
        stopped.emplace_back(from, server.port);
        stopped.back().Send(SaveHead(token, gameId, 1 << 20) + "{");
    }
    int open = count;
    Clock::duration lastEnded{};
    std::vector<bool> ended(stopped.size());
    while (open > 0 && Clock::now() - start < 15s) {
        for (size_t index = 0; index < stopped.size(); ++index)
            if (!ended[index] && stopped[index].ClosedWithin(0ms)) {
                ended[index] = true;
                --open;
                lastEnded = Clock::now() - start;
            }
        std::this_thread::sleep_for(50ms);
    }
    std::this_thread::sleep_until(start + 20s);
    int answered = 0;
    for (int ask = 0; ask < 20; ++ask)
        answered += AskOverLoopback(honest.first, server.port, SavePath, honest.second, gameId,
                                    Json{{"state", fmt::format("honest {}", ask)}}.dump(), 2s)
                        .status == 200;
    fmt::print(
        "{} saves stopped after their first byte, from {} addresses: {} still open after 15 s, the last ended "
        "after {:.1f} s; 20 s after they began an honest player was answered 200 {} times in 20\n",
        count, (count + 31) / 32, open, std::chrono::duration<double>(lastEnded).count(), answered);
    return open == 0 && answered >= 19;
}

/// The server's processor time for each handshake and answer of `count` TLS clients offering each of three lists of
/// key exchanges, one after another from 100 addresses; false when a client that offers X25519 is not answered.
bool TimeHandshakes(const ServerProcess& server, int count) {
    bool answered = true;
    for (const char* groups : {"X25519:P-256", "P-384:X25519", "P-384"}) {
        const double before = server.ProcessorMilliseconds();
        int succeeded = 0;
        for (int index = 0; index < count; ++index)
            succeeded += server.Answers(fmt::format("127.0.20.{}", 1 + index % 100), groups);
        const double each = (server.ProcessorMilliseconds() - before) / count;
        fmt::print("{} TLS clients offering {}: {} answered, {:.2f} ms of the server's processor each\n", count, groups,
                   succeeded, each);
        if (std::string_view(groups).find("X25519") != std::string_view::npos) answered &= succeeded == count;
    }
    return answered;
}

/// Holds `count` TLS connections with half a head each, 30 to an address, and says what each costs the server and
/// what it still holds two seconds after they have gone.
bool HoldTls(const ServerProcess& server, int count) {
    const int64_t before = server.ResidentKiB();
    int open = 0;
    {
        std::vector<std::unique_ptr<TlsClient>> held;
        for (int index = 0; index < count; ++index) {
            held.push_back(std::make_unique<TlsClient>(
                server.port, nullptr, fmt::format("127.0.{}.{}", 10 + index / 30 / 250, 1 + index / 30 % 250)));
            open += held.back()->Send("GET /api/services/app/ServiceInfo/GetServiceInfo HTTP/1.1\r\nHost: a\r\n");
        }
        std::this_thread::sleep_for(1s);
        const int64_t during = server.ResidentKiB();
        fmt::print("{} TLS connections held, {} handshakes done: {:.1f} KiB each ({} KiB to {} KiB)\n", count, open,
                   static_cast<double>(during - before) / count, before, during);
    }
    std::this_thread::sleep_for(2s);
    fmt::print("Two seconds after they closed, the server holds {} KiB\n", server.ResidentKiB());
    return open == count;
}

Options Read(int argc, char** argv) {
    if (argc < 3)
        throw std::runtime_error(
            "usage: ashfall-backend-load SERVER CONTENT [--players N] [--slow N] "
            "[--seconds S] [--pause MS] [--kills N] [--seed N] [--hold N] [--siege N] [--tls N]");
    Options options{argv[1], argv[2]};
    const LoadOption table[] = {{"--players", &options.players, 1, 2000}, {"--slow", &options.slow, 0, 250},
                                {"--seconds", &options.seconds, 1, 600},  {"--pause", &options.pause, 1, 10'000},
                                {"--kills", &options.kills, 0, 1000},     {"--hold", &options.hold, 0, 8000},
                                {"--siege", &options.siege, 0, 4096},     {"--tls", &options.tls, 0, 10'000}};
    ReadLoadOptions(argc, argv, 3, table, options.seed);
    return options;
}

/// Plays the server as the players, beside the slow connections, and stops it dead as often as asked; 0 when all
/// went well.
int Play(const Options& options, ServerProcess& server, const std::filesystem::path& folder) {
    int result = 0;
    if (options.hold > 0 && !Hold(server, options.hold)) result = 1;
    if (options.siege > 0) {
        const std::string gameId = GameId(options.content);
        // Each runs however the one before it went.
        if (!EndlessTrailer(server, gameId)) result = 1;
        if (!KeptSaves(server, gameId)) result = 1;
        if (!BadTokenSaves(server, gameId)) result = 1;
        if (!StoppedBodies(server, gameId, options.siege)) result = 1;
    }
    Load load(options, server);
    const auto start = Clock::now();
    load.Run();
    load.Report(std::chrono::duration<double>(Clock::now() - start).count());
    if (options.kills > 0) {
        server.Stop(SIGKILL);
        const bool durable = CheckDurability(folder / "server" / "backend.sqlite", load.Players()) == 0;
        fmt::print("{} kills: {}\n", load.killed.load(),
                   durable ? "every acknowledged write is there and the database is sound" : "FAILED");
        if (!durable || load.killed < options.kills) result = 1;
    } else if (load.Errors() > 0) {
        result = 1;
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) try {
    const Options options = Read(argc, argv);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("backend-load-{}", getpid());
    std::filesystem::create_directories(folder);
    int result = 0;
    {
        ServerProcess server(options, folder);
        server.Start();
        if (options.tls > 0)
            result =
                (options.hold == 0 || HoldTls(server, options.hold)) && TimeHandshakes(server, options.tls) ? 0 : 1;
        else
            result = Play(options, server, folder);
    }
    std::filesystem::remove_all(folder);
    return result;
} catch (const std::exception& error) {
    fmt::print(stderr, "ashfall-backend-load: {}\n", error.what());
    return 1;
}
