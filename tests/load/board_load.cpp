// ashfall-board-load CONTENT [--players N] [--readers N] [--writers N] [--posters N] [--seconds S] [--seed N]
//                            [--posts-p99 MS] [--info-p99 MS]
//
// Puts --players players on the board of a fresh folder, each with a score of its own, many of them equal, and
// --posters more below them all; then starts a backend in this process on that folder and loopback. --readers of the
// players at once, each from an address of its own, read the global and the country board one answer after another,
// beside --writers players who keep saving their state, the posters who keep posting scores, and one client asking
// for the service information. Every board answer must hold at most 200 rows, the board's top in its order and the
// asker's own entry at its true place, and every post the poster's place. Prints the 50th and 99th percentile of each
// kind of answer's latency and the largest board answer, and exits 1 on any fault or on a 99th percentile past its
// limit.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <thread>

#include "apps/common/folders.h"
#include "engine/base/date_time.h"
#include "engine/base/digest.h"
#include "engine/data/settings.h"
#include "engine/data/yaml.h"
#include "server/local_backend.h"
#include "support/load_options.h"
#include "support/loopback_client.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr size_t MostRows = 200;
constexpr int FirstRivalId = 101;
// The backend numbers its accounts from here on.
constexpr int64_t FirstPlayerId = 1001;
const std::string App = "/api/services/app/";
const char* const Countries[] = {"us", "gb", "de", "fr", "pl"};

struct Options {
    std::filesystem::path content;
    int players = 3000, readers = 32, writers = 4, posters = 0, seconds = 10;
    /// The 99th percentiles, in milliseconds, that posts and the service information must keep to; 0 for any.
    int postsP99 = 0, infoP99 = 0;
    unsigned seed = 1;
};

struct Player {
    std::string token;
    int64_t id = 0, score = 0;
    std::string country;
};

/// A board as it should read: its entries in order, and each one's place.
struct ExpectedBoard {
    std::vector<int64_t> order;
    std::map<int64_t, int64_t> places;

    void Add(int64_t id, int64_t score) { entries.emplace_back(-score, id); }
    void Finish() {
        std::ranges::sort(entries);
        for (const auto& [negativeScore, id] : entries) {
            order.push_back(id);
            places[id] = static_cast<int64_t>(order.size());
        }
    }

private:
    std::vector<std::pair<int64_t, int64_t>> entries;
};

/// A row's place and player; a row without a player has id 0.
struct Place {
    int64_t order = 0, id = 0;
};

/// The rows of a board's answer, read from its text without building it: the readers share the machine with the
/// backend, and parsing whole answers would cost more than making them. A quote inside a text is escaped, so a key
/// is found by its name in quotes; the backend writes each row's keys in order, "order" before "userId".
std::optional<std::vector<Place>> PlacesIn(std::string_view body) {
    if (!body.starts_with(R"({"result":[)")) return std::nullopt;
    const auto number = [&body](size_t at) {
        int64_t value = 0;
        std::from_chars(body.data() + at, body.data() + body.size(), value);
        return value;
    };
    std::vector<Place> rows;
    constexpr std::string_view OrderKey = R"("order":)", UserKey = R"("userId":)";
    for (size_t at = body.find(OrderKey); at != std::string_view::npos; at = body.find(OrderKey, at)) {
        Place& row = rows.emplace_back();
        row.order = number(at += OrderKey.size());
        at = body.find(UserKey, at);
        if (at == std::string_view::npos) return std::nullopt;
        row.id = number(at += UserKey.size());
    }
    return rows;
}

/// How long each answer of one kind took.
class Latencies {
public:
    void Add(double milliseconds) {
        const std::lock_guard lock(mutex);
        times.push_back(milliseconds);
    }
    size_t Count() const { return times.size(); }
    /// Once the run is over.
    double Percentile(double share) {
        std::ranges::sort(times);
        return times.empty() ? 0.0 : times[std::min(times.size() - 1, static_cast<size_t>(share * times.size()))];
    }

private:
    std::mutex mutex;
    std::vector<double> times;
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Every latency and fault of the run.
struct Tally {
    std::mutex mutex;
    Latencies boards, posts, info;
    size_t mostRows = 0, mostBytes = 0;
    std::atomic<int64_t> faults = 0;

    void Fault(const std::string& what) {
        if (++faults <= 10) fmt::print("{}\n", what);
    }
};

class BoardLoad {
public:
    BoardLoad(const Options& options, const std::filesystem::path& folder)
        : options(options), seed(server::ReadSeed(options.content / "server.yaml")) {
        Fill(folder);
        backend.emplace(OptionsFor(folder));
        port = PortOf(backend->Url());
    }

    void Run() {
        const auto end = Clock::now() + std::chrono::seconds(options.seconds);
        std::vector<std::thread> threads;
        for (int reader = 0; reader < options.readers; ++reader)
            threads.emplace_back([&, reader] { Read(reader, end); });
        for (int writer = 0; writer < options.writers; ++writer)
            threads.emplace_back([&, writer] { Write(writer, end); });
        for (int poster = 0; poster < options.posters; ++poster)
            threads.emplace_back([&, poster] { Post(poster, end); });
        threads.emplace_back([&] { AskServiceInfo(end); });
        for (std::thread& thread : threads) thread.join();
    }

    int Report() {
        bool held = tally.faults == 0;
        if (options.readers > 0) {
            fmt::print(
                "{} players, {} readers beside {} writers and {} posters, {} s: {} board answers, p50 {:.1f} ms, p99 "
                "{:.1f} ms, at most {} rows ({} bytes)\n",
                players.size(), options.readers, options.writers, options.posters, options.seconds,
                tally.boards.Count(), tally.boards.Percentile(0.5), tally.boards.Percentile(0.99), tally.mostRows,
                tally.mostBytes);
            held = held && tally.boards.Count() > 0;
        }
        if (options.posters > 0) {
            fmt::print("{} posters at the bottom: {} posts, {:.0f} a second, p50 {:.1f} ms, p99 {:.1f} ms\n",
                       options.posters, tally.posts.Count(), tally.posts.Count() / double(options.seconds),
                       tally.posts.Percentile(0.5), tally.posts.Percentile(0.99));
            held = held && tally.posts.Count() > 0 && Within(tally.posts, options.postsP99, "posts");
        }
        fmt::print("the service information beside them: {} answers, p50 {:.1f} ms, p99 {:.1f} ms\n",
                   tally.info.Count(), tally.info.Percentile(0.5), tally.info.Percentile(0.99));
        held = held && tally.info.Count() > 0 && Within(tally.info, options.infoP99, "the service information");
        fmt::print("{} faults\n", tally.faults.load());
        return held ? 0 : 1;
    }

private:
    static bool Within(Latencies& latencies, int mostMilliseconds, const char* what) {
        if (mostMilliseconds <= 0 || latencies.Percentile(0.99) <= mostMilliseconds) return true;
        fmt::print("the 99th percentile of {} is past {} ms\n", what, mostMilliseconds);
        return false;
    }

    /// Writes the players straight into the store before the backend starts: signing 100,000 up and posting their
    /// scores one request at a time would take minutes. The posters come last, with no score, below everyone.
    void Fill(const std::filesystem::path& folder) {
        std::mt19937 random(options.seed);
        players.resize(options.players + options.posters);
        for (size_t index = 0; index < players.size(); ++index) {
            Player& player = players[index];
            player.id = FirstPlayerId + static_cast<int64_t>(index);
            player.token = SecureRandomHex(16);
            // Few scores for many players, so that most places are decided between equals.
            const auto score = 10 * static_cast<int64_t>(random() % 2000);
            player.score = static_cast<int>(index) < options.players ? score : 0;
            player.country = Countries[random() % std::size(Countries)];
        }
        {
            server::Store store(folder, seed, [] { return WallClock::World().ToUnixSeconds(); });
            server::Database::Writing writing(store.database);
            for (const Player& player : players) {
                store.database.Run("INSERT INTO users (id, name, country) VALUES (?, 'Reader', ?)",
                                   {player.id, player.country});
                store.database.Run("INSERT INTO tokens (digest, user) VALUES (?, ?)",
                                   {Sha256Hex(player.token), player.id});
                store.database.Run(
                    "INSERT INTO scores (board, user, alias, score, country, wins, xp, kills, stars) "
                    "VALUES ('main', ?, 'Reader', ?, ?, 0, 0, 0, 0)",
                    {player.id, player.score, player.country});
            }
            writing.Commit();
        }

        for (int rival = 0; rival < static_cast<int>(seed.rivals.size()); ++rival) {
            const server::Rival& entry = seed.rivals[rival];
            global.Add(FirstRivalId + rival, entry.score);
            byCountry[entry.country].Add(FirstRivalId + rival, entry.score);
        }
        for (const Player& player : players) {
            global.Add(player.id, player.score);
            byCountry[player.country].Add(player.id, player.score);
        }
        global.Finish();
        for (auto& [country, board] : byCountry) board.Finish();
    }

    server::BackendOptions OptionsFor(const std::filesystem::path& folder) {
        const Value configuration = ReadYamlFile(options.content / "config.yaml");
        gameId = ReadSetting(configuration, "gameId");
        return {.dataFolder = folder, .seed = seed, .gameId = gameId, .now = [] {
                    return WallClock::World().ToUnixSeconds();
                }};
    }

    Json Ask(const std::string& from, const std::string& token, const std::string& path, const Json& body = {}) {
        const LoopbackAnswer answer =
            AskOverLoopback(from, port, path, token, gameId, body.is_null() ? std::string() : body.dump(), 10s);
        if (answer.status != 200) {
            tally.Fault(fmt::format("{} answered {}: {}", path, answer.status, answer.body.substr(0, 200)));
            return nullptr;
        }
        return Json::parse(answer.body, nullptr, false).value("result", Json());
    }

    /// One board answer after another, each checked against the board as it should read.
    void Read(int reader, Clock::time_point end) {
        std::mt19937 random(options.seed * 7919 + reader);
        const std::string from = fmt::format("127.0.3.{}", reader + 1);
        for (int64_t asked = 0; Clock::now() < end; ++asked) {
            const Player& asker = players[random() % players.size()];
            const bool country = asked % 2 == 1;
            const auto start = Clock::now();
            const LoopbackAnswer answer =
                AskOverLoopback(from, port,
                                App + (country ? "LeaderBoardClient/GetCurrentLeaderBoardByCountry"
                                               : "LeaderBoardClient/CurrentLeaderBoard"),
                                asker.token, gameId, {}, 10s);
            Check(answer, asker, country ? byCountry.at(asker.country) : global, MillisecondsSince(start));
        }
    }

    void Check(const LoopbackAnswer& answer, const Player& asker, const ExpectedBoard& board, double took) {
        const std::optional<std::vector<Place>> rows = answer.status == 200 ? PlacesIn(answer.body) : std::nullopt;
        tally.boards.Add(took);
        {
            const std::lock_guard lock(tally.mutex);
            tally.mostRows = std::max(tally.mostRows, rows ? rows->size() : 0);
            tally.mostBytes = std::max(tally.mostBytes, answer.body.size());
        }
        if (!rows || rows->size() > MostRows)
            return tally.Fault(fmt::format("a board answered {} with {} bytes", answer.status, answer.body.size()));
        const size_t top = std::min<size_t>(board.order.size(), 100);
        bool ownFound = false;
        for (size_t i = 0; i < rows->size(); ++i) {
            const auto [order, id] = rows->at(i);
            if (i < top && (order != static_cast<int64_t>(i) + 1 || id != board.order[i]))
                return tally.Fault(fmt::format("row {} holds place {} of {}, not of {}", i, order, id, board.order[i]));
            if (id == asker.id) {
                ownFound = true;
                if (order != board.places.at(asker.id))
                    return tally.Fault(
                        fmt::format("player {} is told place {}, not {}", id, order, board.places.at(id)));
            }
        }
        if (rows->size() < top || !ownFound)
            tally.Fault(fmt::format("an answer of {} rows lacks the top or player {}", rows->size(), asker.id));
    }

    /// Saves states beside the readers, so that they read while the store writes.
    void Write(int writer, Clock::time_point end) {
        const std::string from = fmt::format("127.0.5.{}", writer + 1);
        const Player& player = players[writer % players.size()];
        for (int count = 0; Clock::now() < end; ++count)
            Ask(from, player.token, App + "UserStateClient/CreateOrUpdate", {{"state", fmt::format("save {}", count)}});
    }

    /// Posts a score of nothing one after another, from the bottom of the board, where a place counts the most.
    void Post(int poster, Clock::time_point end) {
        const std::string from = fmt::format("127.0.6.{}", poster + 1);
        const Player& player = players.at(options.players + poster);
        const Json record = {
            {"alias", "Reader"}, {"score", 0}, {"countryCode", player.country}, {"userRank", Json::object()}};
        while (Clock::now() < end) {
            const auto start = Clock::now();
            const Json row = Ask(from, player.token, App + "LeaderBoardClient/SaveRecord", record);
            tally.posts.Add(MillisecondsSince(start));
            if (!row.is_object()) continue;
            if (row.value("userId", int64_t{0}) != player.id ||
                row.value("order", int64_t{0}) != global.places.at(player.id))
                tally.Fault(fmt::format("a post of player {} answered {}", player.id, row.dump()));
        }
    }

    /// Asks for what no one writes, beside everything else.
    void AskServiceInfo(Clock::time_point end) {
        while (Clock::now() < end) {
            const auto start = Clock::now();
            const Json info = Ask("127.0.7.1", "", App + "ServiceInfo/GetServiceInfo");
            tally.info.Add(MillisecondsSince(start));
            if (!info.is_null() && !info.contains("serverTime"))
                tally.Fault(fmt::format("the service information answered {}", info.dump()));
        }
    }

    const Options& options;
    std::string gameId;
    server::Seed seed;
    std::vector<Player> players;
    std::optional<server::LocalBackend> backend;
    int port = 0;
    ExpectedBoard global;
    std::map<std::string, ExpectedBoard> byCountry;
    Tally tally;
};

Options Read(int argc, char** argv) {
    if (argc < 2)
        throw std::runtime_error(
            "usage: ashfall-board-load CONTENT [--players N] [--readers N] [--writers N] [--posters N] [--seconds S] "
            "[--seed N] [--posts-p99 MS] [--info-p99 MS]");
    Options options{argv[1]};
    const LoadOption table[] = {
        {"--players", &options.players, 1, 100'000}, {"--readers", &options.readers, 0, 128},
        {"--writers", &options.writers, 0, 32},      {"--posters", &options.posters, 0, 128},
        {"--seconds", &options.seconds, 1, 300},     {"--posts-p99", &options.postsP99, 0, 10'000},
        {"--info-p99", &options.infoP99, 0, 10'000}};
    ReadLoadOptions(argc, argv, 2, table, options.seed);
    return options;
}

}  // namespace

int main(int argc, char** argv) try {
    const Options options = Read(argc, argv);
    const TemporaryFolder folder;
    BoardLoad load(options, folder.Path());
    load.Run();
    return load.Report();
} catch (const std::exception& error) {
    fmt::print(stderr, "ashfall-board-load: {}\n", error.what());
    return 1;
}
