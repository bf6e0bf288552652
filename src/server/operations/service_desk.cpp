/*
 * Answers questions about the service and its content, and keeps support tickets and analysis
 * records. Service details, content packs and support subjects come straight from the store's
 * seed. Tickets are rows that only their owner can list or close, and analysis records go through
 * KeepAnalysis to the store as reports.
 */
#include "server/operations/operations.h"

namespace server {
namespace {

constexpr size_t MaxTicketBytes = 8192;
constexpr size_t MaxAnalysisBytes = 16384;

// Reads columns by position, so each query that ends here must yield id, title, description and
// closed in that order. The one closed mark fills both isCompleted and isClosed.
Json Ticket(const Row& row) {
    return {{"id", row.Text(0)},      {"title", row.Text(1)},       {"description", row.Text(2)},
            {"supportNote", nullptr}, {"isCompleted", row.Flag(3)}, {"isClosed", row.Flag(3)}};
}

int64_t KeepAnalysis(Call& call, const std::string& kind, const Input& record) {
    // The limit applies to the text as written anew without spaces: {"a": 1} counts as 7 bytes,
    // not 8.
    const std::string body = record.Whole().dump();
    if (!record.Whole().is_object() || body.size() > MaxAnalysisBytes) throw Refusal(400, "Bad analysis record");
    return call.store.KeepReport({call.user, call.address}, kind, body);
}

Json KeepAndEcho(Call& call, const std::string& kind) {
    const Input record = call.input.Record("data");
    KeepAnalysis(call, kind, record);
    return {{"data", record.Whole()}};
}

}  // namespace

Json GetServiceInfo(Call& call) {
    const Seed& seed = call.store.seed;
    return {{"version", seed.version}, {"appVersion", seed.appVersion}, {"serverTime", TimeText(call.store.now())}};
}

Json GetCatalogue(Call& call) {
    Json packs = Json::array();
    for (const ContentPack& pack : call.store.seed.packs)
        packs.push_back({{"key", pack.key}, {"size", pack.bytes.size()}, {"sha256", pack.sha256}});
    return packs;
}

// The title may be left out, the description may not. RETURNING hands over the row before the trim
// runs.
Json CreateTicket(Call& call) {
    const auto row = call.database.First(
        "INSERT INTO tickets (id, user, title, description) VALUES (?, ?, ?, ?) RETURNING id, title, description, "
        "closed",
        {NewGuid(), call.user, call.input.Text("title"), call.input.RequiredText("description", MaxTicketBytes)});
    ForgetOldest(call, Bounded::Tickets, call.user);
    return Ticket(row.value());
}

Json CloseTicket(Call& call) {
    // Closing a closed ticket again succeeds with the same answer; another player's ticket looks
    // like an unknown one.
    const auto row = call.database.First(
        "UPDATE tickets SET closed = 1 WHERE id = ? AND user = ? RETURNING id, title, description, closed",
        {call.input.RequiredText("id"), call.user});
    if (!row) throw Refusal(404, "No such ticket");
    return Ticket(*row);
}

Json GetSupportSubjects(Call& call) { return {{"subjects", call.store.seed.supportSubjects}}; }

Json GetTickets(Call& call) {
    Json items = Json::array();
    for (const Row& row : call.database.Run(
             "SELECT id, title, description, closed FROM tickets WHERE user = ? ORDER BY rowid DESC", {call.user}))
        items.push_back(Ticket(row));
    return call.Page(items);
}

Json KeepMenuAnalysis(Call& call) { return KeepAndEcho(call, "menu"); }

Json KeepBattleAnalysis(Call& call) { return KeepAndEcho(call, "battle"); }

// Here the whole input is the record, not its data member, and the answer is the report's number
// as text.
Json KeepAdAnalysis(Call& call) { return {{"id", std::to_string(KeepAnalysis(call, "ad", call.input))}}; }

}  // namespace server
