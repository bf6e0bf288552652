// ashfall-board-load CONTENT [--players N] [--readers N] [--writers N] [--seconds S] [--seed N]
//
// Starts a backend in this process on a fresh folder and loopback, and puts --players players on its board, each with
// a score of its own, many of them equal. Then --readers of them at once, each from an address of its own, read the
// global and the country board one answer after another, beside --writers players who keep saving their state. Every
// answer must hold at most 200 rows, the board's top in its order and the asker's own entry at its true place. Prints
// the 50th and 99th percentile of the answers' latency and the largest answer, and exits 1 on any fault.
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
const std::string App = "/api/services/app/";
const char* const Countries[] = {"us", "gb", "de", "fr", "pl"};

struct Options {
    std::filesystem::path content;
    int players = 3000, readers = 32, writers = 4, seconds = 10;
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

/// Every latency and fault of the run.
struct Tally {
    std::mutex mutex;
    std::vector<double> milliseconds;
    size_t mostRows = 0, mostBytes = 0;
    std::atomic<int64_t> faults = 0;

    void Fault(const std::string& what) {
        if (++faults <= 10) fmt::print("{}\n", what);
    }
};

class BoardLoad {
public:
    BoardLoad(const Options& options, const std::filesystem::path& folder)
        : options(options), seed(server::ReadSeed(options.content / "server.yaml")), backend(Backend(folder)) {}

    /// Signs every player up and posts their score, several at a time.
    void Fill() {
        std::mt19937 random(options.seed);
        players.resize(options.players);
        for (Player& player : players) {
            // Few scores for many players, so that most places are decided between equals.
            player.score = 10 * static_cast<int64_t>(random() % 2000);
            player.country = Countries[random() % std::size(Countries)];
        }
        std::atomic<size_t> next = 0;
        std::vector<std::thread> fillers;
        for (int filler = 0; filler < 16; ++filler)
            fillers.emplace_back([&, filler] {
                const std::string from = fmt::format("127.0.4.{}", filler + 1);
                for (size_t index; (index = next++) < players.size();) Sign(players[index], index, from);
            });
        for (std::thread& filler : fillers) filler.join();
        if (tally.faults > 0) throw std::runtime_error("the board could not be filled");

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

    void Run() {
        const auto end = Clock::now() + std::chrono::seconds(options.seconds);
        std::vector<std::thread> threads;
        for (int reader = 0; reader < options.readers; ++reader)
            threads.emplace_back([&, reader] { Read(reader, end); });
        for (int writer = 0; writer < options.writers; ++writer)
            threads.emplace_back([&, writer] { Write(writer, end); });
        for (std::thread& thread : threads) thread.join();
    }

    int Report() {
        std::vector<double>& times = tally.milliseconds;
        std::ranges::sort(times);
        const auto percentile = [&times](double share) {
            return times.empty() ? 0.0 : times[std::min(times.size() - 1, static_cast<size_t>(share * times.size()))];
        };
        fmt::print(
            "{} players, {} readers beside {} writers, {} s: {} board answers, p50 {:.1f} ms, p99 {:.1f} ms, "
            "at most {} rows ({} bytes), {} faults\n",
            players.size(), options.readers, options.writers, options.seconds, times.size(), percentile(0.5),
            percentile(0.99), tally.mostRows, tally.mostBytes, tally.faults.load());
        return tally.faults == 0 && !times.empty() ? 0 : 1;
    }

private:
    server::LocalBackend Backend(const std::filesystem::path& folder) {
        const Value configuration = ReadYamlFile(options.content / "config.yaml");
        gameId = ReadSetting(configuration, "gameId");
        return server::LocalBackend({.dataFolder = folder, .seed = seed, .gameId = gameId, .now = [] {
                                         return WallClock::World().ToUnixSeconds();
                                     }});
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

    void Sign(Player& player, size_t index, const std::string& from) {
        const Json signedIn =
            Ask(from, "", "/api/TokenAuth/GuestAuthenticate", {{"uniqueId", fmt::format("board-{}", index)}});
        if (!signedIn.is_object()) return;
        player.token = signedIn.value("accessToken", "");
        player.id = signedIn.value("userId", int64_t{0});
        Ask(from, player.token, App + "LeaderBoardClient/SaveRecord",
            {{"alias", "Reader"},
             {"score", player.score},
             {"countryCode", player.country},
             {"userRank", Json::object()}});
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
            const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            Check(answer, asker, country ? byCountry.at(asker.country) : global, took);
        }
    }

    void Check(const LoopbackAnswer& answer, const Player& asker, const ExpectedBoard& board, double took) {
        const std::optional<std::vector<Place>> rows = answer.status == 200 ? PlacesIn(answer.body) : std::nullopt;
        {
            const std::lock_guard lock(tally.mutex);
            tally.milliseconds.push_back(took);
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

    const Options& options;
    std::string gameId;
    server::Seed seed;
    server::LocalBackend backend;
    const int port = PortOf(backend.Url());
    std::vector<Player> players;
    ExpectedBoard global;
    std::map<std::string, ExpectedBoard> byCountry;
    Tally tally;
};

Options Read(int argc, char** argv) {
    if (argc < 2)
        throw std::runtime_error(
            "usage: ashfall-board-load CONTENT [--players N] [--readers N] [--writers N] [--seconds S] [--seed N]");
    Options options{argv[1]};
    const LoadOption table[] = {{"--players", &options.players, 1, 20'000},
                                {"--readers", &options.readers, 1, 128},
                                {"--writers", &options.writers, 0, 32},
                                {"--seconds", &options.seconds, 1, 300}};
    ReadLoadOptions(argc, argv, 2, table, options.seed);
    return options;
}

}  // namespace

int main(int argc, char** argv) try {
    const Options options = Read(argc, argv);
    const TemporaryFolder folder;
    BoardLoad load(options, folder.Path());
    load.Fill();
    load.Run();
    return load.Report();
} catch (const std::exception& error) {
    fmt::print(stderr, "ashfall-board-load: {}\n", error.what());
    return 1;
}
