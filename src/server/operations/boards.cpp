#include <fmt/format.h>

#include <sstream>

#include "engine/base/digest.h"
#include "server/operations/operations.h"

namespace server {
namespace {

constexpr int64_t SecondsPerHour = 3600;
constexpr int64_t FirstRivalId = 101;
constexpr size_t MaxAliasBytes = 64;
constexpr const char* MainBoard = "main";

// The game never lists the last rows of an answer, so each board is followed by that many spare ones.
constexpr int MainBoardSpareRows = 2;
constexpr int EventBoardSpareRows = 1;

/// One running of the timed event; its id also names its board.
struct EventRound {
    std::string id, name;
    int64_t start, end;
};

EventRound RoundNumber(const Store& store, int64_t number) {
    const EventPlan& plan = store.seed.event.value();
    const int64_t start = store.createdAt + (plan.startsAfterHours + number * plan.repeatsEveryHours) * SecondsPerHour;
    // The game resets a player's event score when the name changes.
    const std::string name = number == 0 ? plan.name : fmt::format("{} {}", plan.name, number + 1);
    return {GuidFromHex(Sha256Hex(name)), name, start, start + plan.lastsHours * SecondsPerHour};
}

int64_t LatestRoundNumber(const Store& store) {
    const int64_t period = store.seed.event.value().repeatsEveryHours * SecondsPerHour;
    return period > 0 ? std::max<int64_t>(0, (store.now() - RoundNumber(store, 0).start) / period) : 0;
}

std::optional<EventRound> UnfinishedRound(const Store& store) {
    if (!store.seed.event) return std::nullopt;
    EventRound round = RoundNumber(store, LatestRoundNumber(store));
    return store.now() < round.end ? std::optional(std::move(round)) : std::nullopt;
}

Json BoardRow(const std::string& alias, Json user, int64_t score, Json totals) {
    return {
        {"alias", alias}, {"userId", std::move(user)}, {"score", score}, {"order", 0}, {"userRank", std::move(totals)}};
}

Json Totals(int64_t wins, int64_t xp, int64_t kills, int64_t stars) {
    return {{"TotalWins", wins}, {"TotalXp", xp}, {"TotalKill", kills}, {"TotalStars", stars}};
}

/// Rivals and players together, best first and numbered from 1.
Json::array_t RankedRows(Call& call, const std::string& board, const std::optional<std::string>& country = {}) {
    Json::array_t rows;
    int64_t rivalId = FirstRivalId;
    for (const Rival& rival : call.store.seed.rivals) {
        const int64_t id = rivalId++;
        if (country && rival.country != *country) continue;
        rows.push_back(BoardRow(rival.name, id, board == MainBoard ? rival.score : rival.eventScore,
                                Totals(rival.wins, rival.score, rival.kills, rival.stars)));
    }
    for (const Row& row : call.database.Run("SELECT alias, user, score, wins, xp, kills, stars FROM scores "
                                            "WHERE board = ? AND country = ifnull(?, country) ORDER BY user",
                                            {board, country ? Cell(*country) : Cell()}))
        rows.push_back(BoardRow(row.Text(0), row.Integer(1), row.Integer(2),
                                Totals(row.Integer(3), row.Integer(4), row.Integer(5), row.Integer(6))));

    std::ranges::stable_sort(rows, [](const Json& a, const Json& b) { return a.at("score") > b.at("score"); });
    for (size_t i = 0; i < rows.size(); ++i) rows[i]["order"] = i + 1;
    return rows;
}

std::optional<Json> RowOf(const Json::array_t& rows, int64_t user) {
    const auto found = std::ranges::find_if(rows, [user](const Json& row) { return row.at("userId") == user; });
    return found == rows.end() ? std::nullopt : std::optional<Json>(std::in_place, *found);
}

Json WithSpareRows(Json::array_t rows, int64_t user, int count) {
    const Json spare = RowOf(rows, user).value_or(BoardRow("", nullptr, 0, nullptr));
    rows.insert(rows.end(), count, spare);
    return rows;
}

Json SaveScore(Call& call, const std::string& board, int64_t score) {
    const Input totals = call.input.Record("userRank");
    const auto total = [&totals](const char* name) { return totals.Count(name).value_or(0); };
    call.database.Run(
        "INSERT OR REPLACE INTO scores SELECT ?, id, ifnull(nullif(?, ''), name), ?, ifnull(nullif(?, ''), country), "
        "?, ?, ?, ? FROM users WHERE id = ?",
        {board, call.input.Text("alias", MaxAliasBytes), score, call.input.Text("countryCode"), total("TotalWins"),
         total("TotalXp"), total("TotalKill"), total("TotalStars"), call.user});
    return RowOf(RankedRows(call, board), call.user).value();
}

/// The rewards text holds the tiers of the top 10, 100 and 1000, separated by slashes.
std::string PrizeFor(const std::string& rewards, int64_t place) {
    int64_t lastPlaceOfTier = 10;
    std::istringstream tiers(rewards);
    for (std::string tier; std::getline(tiers, tier, '/'); lastPlaceOfTier *= 10)
        if (place <= lastPlaceOfTier) return tier;
    return {};
}

}  // namespace

Json GetGlobalBoard(Call& call) { return WithSpareRows(RankedRows(call, MainBoard), call.user, MainBoardSpareRows); }

Json GetCountryBoard(Call& call) {
    const auto country = call.database.First(
        "SELECT ifnull((SELECT country FROM scores WHERE board = ? AND user = id), country) FROM users WHERE id = ?",
        {MainBoard, call.user});
    return WithSpareRows(RankedRows(call, MainBoard, country.value().Text(0)), call.user, MainBoardSpareRows);
}

Json SaveRecord(Call& call) {
    const auto before =
        call.database.First("SELECT score FROM scores WHERE board = ? AND user = ?", {MainBoard, call.user});
    return SaveScore(call, MainBoard, (before ? before->Integer(0) : 0) + call.input.Count("score").value_or(0));
}

Json GetActiveEvent(Call& call) {
    const std::optional<EventRound> round = UnfinishedRound(call.store);
    if (!round) return nullptr;
    const EventPlan& plan = call.store.seed.event.value();
    return {
        {"Name", round->name},     {"StartDate", TimeText(round->start)},          {"EndDate", TimeText(round->end)},
        {"Rewards", plan.rewards}, {"IsActive", call.store.now() >= round->start}, {"Id", round->id},
        {"SceneName", plan.scene}};
}

Json GetEventBoard(Call& call) {
    return WithSpareRows(RankedRows(call, call.input.RequiredText("EventId")), call.user, EventBoardSpareRows);
}

Json SaveEventRecord(Call& call) {
    const std::optional<EventRound> round = UnfinishedRound(call.store);
    if (!round || call.store.now() < round->start) throw Refusal(409, "No event is running");
    return SaveScore(call, round->id, call.input.Count("score").value_or(0));
}

std::vector<InboxMessage> EventPrizes(Call& call) {
    std::vector<InboxMessage> prizes;
    if (!call.store.seed.event) return prizes;
    for (int64_t number = 0; number <= LatestRoundNumber(call.store); ++number) {
        const EventRound round = RoundNumber(call.store, number);
        if (call.store.now() < round.end) continue;
        const std::optional<Json> row = RowOf(RankedRows(call, round.id), call.user);
        if (!row) continue;
        const auto place = row->at("order").get<int64_t>();
        const std::string prize = PrizeFor(call.store.seed.event->rewards, place);
        if (prize.empty()) continue;
        prizes.push_back({round.id, InboxMessage::Kind::Reward, round.name, "Event reward",
                          fmt::format("You finished in place {}. Well fought, soldier.", place), "Headquarters",
                          prize});
    }
    return prizes;
}

}  // namespace server
