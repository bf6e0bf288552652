#include "server/store.h"

#include "engine/base/digest.h"
#include "server/schema.h"

namespace server {
namespace {

/// Adds a record (player or none, kind, body, time, sender, cost) after its sender's newest; returns its id and what
/// its sender has sent with it.
constexpr Sql AddReport =
    "INSERT INTO reports (user, kind, body, time, sender, cost, sent_before) "
    "SELECT ?1, ?2, ?3, ?4, ?5, ?6, "
    "  ifnull((SELECT sent_before + cost FROM reports WHERE sender = ?5 ORDER BY sent_before DESC LIMIT 1), 0) "
    "RETURNING id, sent_before + cost";

/// Lets go of the oldest record of the address that holds the most of those sent without an identity.
constexpr Sql PushOutAnonymousReport =
    "DELETE FROM reports WHERE id = (SELECT id FROM reports WHERE user IS NULL AND sender IS "
    "  (SELECT sender FROM anonymous_senders ORDER BY bytes DESC LIMIT 1) ORDER BY sent_before, id LIMIT 1) "
    "RETURNING id";

/// Makes room among the records sent without an identity until they fit their share together, each time from the
/// address that holds the most: one that keeps to its fair part of the room keeps every record, whatever others send.
void FitAnonymousReports(Database& database) {
    while (database.First("SELECT 1 FROM anonymous_report_bytes WHERE bytes > ?", {AnonymousReportBytes}))
        if (!database.First(PushOutAnonymousReport)) return;
}

std::filesystem::path DatabaseFileIn(const std::filesystem::path& folder) {
    if (std::filesystem::create_directories(folder))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder / "backend.sqlite";
}

}  // namespace

Store::Store(const std::filesystem::path& folder, Seed seed, TimeSource now, SignUpAllowance signUpAllowance,
             std::optional<uint64_t> drawSeed)
    : database(DatabaseFileIn(folder)),
      seed(std::move(seed)),
      now(std::move(now)),
      createdAt(PrepareSchema(database, this->now())),
      signUps(signUpAllowance) {
    if (drawSeed) draws.emplace(static_cast<std::mt19937::result_type>(*drawSeed));
}

void Store::Transact(const std::function<void()>& work, const std::string& whose) {
    if (TransactReading(work)) return;
    Database::Writing writing(database, whose);
    signUpsTaken.clear();
    try {
        work();
        writing.Commit();
    } catch (...) {
        // An account that did not land uses none of its address's allowance.
        for (const std::string& address : signUpsTaken) signUps.GiveBack(address);
        throw;
    }
}

bool Store::TransactReading(const std::function<void()>& work) {
    Database::Reading reading(database);
    try {
        work();
    } catch (const Database::WriteNeeded&) {
        return false;
    } catch (...) {
        // A refusal that followed a change which the work itself caught and passed over.
        if (reading.WriteWasNeeded()) return false;
        throw;
    }
    return !reading.WriteWasNeeded();
}

std::optional<int64_t> Store::UserOfToken(const std::string& token) {
    const auto row = database.First("SELECT user FROM tokens WHERE digest = ?", {Sha256Hex(token)});
    return row ? std::optional(row->Integer(0)) : std::nullopt;
}

int64_t Store::KeepReport(const ReportSender& sender, const std::string& kind, const std::string& body) {
    const std::string from = sender.user ? std::to_string(*sender.user) : sender.address;
    const auto cost = static_cast<int64_t>(body.size()) + ReportOverheadBytes;
    const Row added =
        database.First(AddReport, {sender.user ? Cell(*sender.user) : Cell(), kind, body, now(), from, cost}).value();
    const int64_t share = sender.user ? PlayerReportBytes : AddressReportBytes;
    database.Run("DELETE FROM reports WHERE sender = ? AND sent_before < ?", {from, added.Integer(1) - share});
    if (!sender.user) FitAnonymousReports(database);
    return added.Integer(0);
}

uint32_t Store::Draw() {
    // Drawn once, by the writer alone, so that a seeded run draws the same numbers.
    database.RequireWriting();
    if (draws) return static_cast<uint32_t>((*draws)());
    return static_cast<uint32_t>(std::stoul(SecureRandomHex(sizeof(uint32_t)), nullptr, 16));
}

bool Store::TakeSignUp(const std::string& address) {
    // Counted once, by the writer alone, however often the work runs.
    database.RequireWriting();
    if (!signUps.Take(address, now())) return false;
    signUpsTaken.push_back(address);
    return true;
}

}  // namespace server
