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
/// The places that a board lists from its top; a player further down sees the top and then their own place.
constexpr int64_t ListedPlaces = 100;
/// An entry with fewer places than this below it has its place counted up from the bottom of its board.
constexpr int64_t FewPlacesBehind = 1000;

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

/// Which entries a board holds: the players' scores kept under one name, and the rivals, perhaps of one country only.
struct Board {
    std::string name;
    std::optional<std::string> country;
};

/// One entry of a board, before its place is known.
struct Entry {
    std::string alias;
    int64_t user = 0, score = 0, wins = 0, xp = 0, kills = 0, stars = 0;
};

/// A board's order: the higher score first, and among equals the lower id, which puts rivals before players.
bool IsAhead(const Entry& one, const Entry& other) {
    return one.score != other.score ? one.score > other.score : one.user < other.user;
}

// Built member by member: a board is a hundred of these, and a list of pairs copies every value twice.
Json BoardRow(const Entry& entry, int64_t place) {
    Json row = Json::object();
    row["alias"] = entry.alias;
    row["userId"] = entry.user;
    row["score"] = entry.score;
    row["order"] = place;
    Json& totals = row["userRank"] = Json::object();
    totals["TotalWins"] = entry.wins;
    totals["TotalXp"] = entry.xp;
    totals["TotalKill"] = entry.kills;
    totals["TotalStars"] = entry.stars;
    return row;
}

Json NoRow() { return {{"alias", ""}, {"userId", nullptr}, {"score", 0}, {"order", 0}, {"userRank", nullptr}}; }

Entry EntryOf(const Row& row) {
    return {row.Text(0),    row.Integer(1), row.Integer(2), row.Integer(3),
            row.Integer(4), row.Integer(5), row.Integer(6)};
}

std::vector<Entry> Rivals(const Store& store, const Board& board) {
    std::vector<Entry> rivals;
    int64_t id = FirstRivalId;
    for (const Rival& rival : store.seed.rivals) {
        const int64_t user = id++;
        if (board.country && rival.country != *board.country) continue;
        rivals.push_back({rival.name, user, board.name == MainBoard ? rival.score : rival.eventScore, rival.wins,
                          rival.score, rival.kills, rival.stars});
    }
    std::ranges::sort(rivals, IsAhead);
    return rivals;
}

std::vector<Entry> BestPlayers(Call& call, const Board& board) {
    const std::vector<Row> rows = board.country
                                      ? call.database.Run(
                                            "SELECT alias, user, score, wins, xp, kills, stars FROM scores "
                                            "WHERE board = ? AND country = ? ORDER BY score DESC, user LIMIT ?",
                                            {board.name, *board.country, ListedPlaces})
                                      : call.database.Run(
                                            "SELECT alias, user, score, wins, xp, kills, stars FROM scores "
                                            "WHERE board = ? ORDER BY score DESC, user LIMIT ?",
                                            {board.name, ListedPlaces});
    std::vector<Entry> players;
    for (const Row& row : rows) players.push_back(EntryOf(row));
    return players;
}

/// The players ahead of `entry`, counted over the board's index: from the bottom when that is near, since counting
/// every place above one at the bottom of a deep board takes milliseconds.
int64_t PlayersAhead(Call& call, const Board& board, const Entry& entry) {
    if (!board.country) {
        const int64_t behind = call.database
                                   .First(
                                       "SELECT (SELECT count(*) FROM (SELECT 1 FROM scores WHERE board = ?1 AND "
                                       "score < ?2 LIMIT ?4)) + (SELECT count(*) FROM (SELECT 1 FROM scores WHERE "
                                       "board = ?1 AND score = ?2 AND user > ?3 LIMIT ?4))",
                                       {board.name, entry.score, entry.user, FewPlacesBehind})
                                   .value()
                                   .Integer(0);
        const auto size = call.database.First("SELECT entries FROM board_sizes WHERE board = ?", {board.name});
        // Each part of the sum stops at its limit, so only a sum below it is whole.
        if (behind < FewPlacesBehind && size) return size->Integer(0) - 1 - behind;
    }
    const std::optional<Row> count =
        board.country ? call.database.First(
                            "SELECT (SELECT count(*) FROM scores WHERE board = ?1 AND country = ?2 AND score > ?3)"
                            " + (SELECT count(*) FROM scores WHERE board = ?1 AND country = ?2 AND score = ?3 "
                            "AND user < ?4)",
                            {board.name, *board.country, entry.score, entry.user})
                      : call.database.First(
                            "SELECT (SELECT count(*) FROM scores WHERE board = ?1 AND score > ?2)"
                            " + (SELECT count(*) FROM scores WHERE board = ?1 AND score = ?2 AND user < ?3)",
                            {board.name, entry.score, entry.user});
    return count.value().Integer(0);
}

/// The caller's entry at its place on the board, or none.
std::optional<Json> OwnRow(Call& call, const Board& board) {
    const std::optional<Row> row = board.country ? call.database.First(
                                                       "SELECT alias, user, score, wins, xp, kills, stars FROM scores "
                                                       "WHERE board = ? AND user = ? AND country = ?",
                                                       {board.name, call.user, *board.country})
                                                 : call.database.First(
                                                       "SELECT alias, user, score, wins, xp, kills, stars FROM scores "
                                                       "WHERE board = ? AND user = ?",
                                                       {board.name, call.user});
    if (!row) return std::nullopt;
    const Entry own = EntryOf(*row);
    const auto rivalsAhead =
        std::ranges::count_if(Rivals(call.store, board), [&own](const Entry& rival) { return IsAhead(rival, own); });
    return BoardRow(own, 1 + PlayersAhead(call, board, own) + rivalsAhead);
}

/// The board's best places in order, then the caller's own entry when it lies further down, then the spare rows.
Json BoardAnswer(Call& call, const Board& board, int spareRows) {
    const std::vector<Entry> rivals = Rivals(call.store, board), players = BestPlayers(call, board);
    std::vector<Entry> best;
    std::ranges::merge(rivals, players, std::back_inserter(best), IsAhead);
    best.resize(std::min<size_t>(best.size(), ListedPlaces));

    Json::array_t rows;
    for (const Entry& entry : best) rows.push_back(BoardRow(entry, static_cast<int64_t>(rows.size()) + 1));
    const std::optional<Json> own = OwnRow(call, board);
    if (own && own->at("order").get<size_t>() > rows.size()) rows.push_back(*own);
    rows.insert(rows.end(), spareRows, own.value_or(NoRow()));
    return rows;
}

Json SaveScore(Call& call, const std::string& board, int64_t score) {
    const Input totals = call.input.Record("userRank");
    const auto total = [&totals](const char* name) { return totals.Count(name).value_or(0); };
    // Changed in place: replacing the entry would count it again in the board's size.
    call.database.Run(
        "INSERT INTO scores SELECT ?, id, ifnull(nullif(?, ''), name), ?, ifnull(nullif(?, ''), country), ?, ?, ?, ? "
        "FROM users WHERE id = ? ON CONFLICT DO UPDATE SET alias = excluded.alias, score = excluded.score, "
        "country = excluded.country, wins = excluded.wins, xp = excluded.xp, kills = excluded.kills, "
        "stars = excluded.stars",
        {board, call.input.ShownText("alias", MaxAliasBytes), score, call.input.Text("countryCode"), total("TotalWins"),
         total("TotalXp"), total("TotalKill"), total("TotalStars"), call.user});
    // The place is counted once the entry has landed, on a snapshot, so that the one writer does no more than write.
    call.answerAfterward = [board](Call& after) { return OwnRow(after, {board}).value(); };
    return nullptr;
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

Json GetGlobalBoard(Call& call) { return BoardAnswer(call, {MainBoard}, MainBoardSpareRows); }

Json GetCountryBoard(Call& call) {
    const auto country = call.database.First(
        "SELECT ifnull((SELECT country FROM scores WHERE board = ? AND user = id), country) FROM users WHERE id = ?",
        {MainBoard, call.user});
    return BoardAnswer(call, {MainBoard, country.value().Text(0)}, MainBoardSpareRows);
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

Json GetEventBoard(Call& call) { return BoardAnswer(call, {call.input.RequiredText("EventId")}, EventBoardSpareRows); }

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
        const std::optional<Json> row = OwnRow(call, {round.id});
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
