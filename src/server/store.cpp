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

/// Counts bytes more (or fewer) that an address holds among the records sent without an identity.
constexpr Sql CountAnonymousSender =
    "INSERT INTO anonymous_senders VALUES (?1, ?2) ON CONFLICT DO UPDATE SET bytes = bytes + ?2";

/// The address other than this one that holds the most of the records sent without an identity, and what it holds.
constexpr Sql LargestOtherAnonymousSender =
    "SELECT sender, bytes FROM anonymous_senders WHERE sender IS NOT ? ORDER BY bytes DESC LIMIT 1";

/// Lets go of an address's oldest record among those sent without an identity; returns its cost.
constexpr Sql PushOutOldestAnonymousReport =
    "DELETE FROM reports WHERE id = "
    "  (SELECT id FROM reports WHERE user IS NULL AND sender IS ? ORDER BY sent_before, id LIMIT 1) "
    "RETURNING cost";

/// Counts a record pushed out against its address (those kept before records named their sender are one); returns
/// what the address still holds.
constexpr Sql UncountAnonymousReport =
    "UPDATE anonymous_senders SET bytes = bytes - ?2 WHERE sender IS ?1 RETURNING bytes";

/// Counts what an address now holds more among the records sent without an identity, making room among them until
/// they fit their share together, each time from the address that holds the most: one that keeps to its fair part of
/// the room keeps every record, whatever others send. Where the sender holds as much as any other, its own oldest goes,
/// so that a flood's records take the place of its own and change no count.
void FitAnonymousReports(Database& database, const std::string& sender, int64_t heldMore) {
    if (heldMore == 0) return;
    const int64_t counted = database.First("SELECT bytes FROM anonymous_report_bytes").value().Integer(0);
    int64_t held = counted + heldMore, ownMore = heldMore;
    if (held > AnonymousReportBytes) {
        const std::optional<Row> before =
            database.First("SELECT bytes FROM anonymous_senders WHERE sender = ?", {sender});
        const int64_t ownBefore = before ? before->Integer(0) : 0;
        while (held > AnonymousReportBytes) {
            const std::optional<Row> other = database.First(LargestOtherAnonymousSender, {sender});
            const bool ownGoes = !other || ownBefore + ownMore >= other->Integer(1);
            const Cell from = ownGoes ? Cell(sender) : other->cells.at(0);
            const std::optional<Row> gone = database.First(PushOutOldestAnonymousReport, {from});
            if (!gone) break;
            held -= gone->Integer(0);
            if (ownGoes) {
                ownMore -= gone->Integer(0);
            } else if (const auto left = database.First(UncountAnonymousReport, {from, gone->Integer(0)});
                       left && left->Integer(0) <= 0) {
                database.Run("DELETE FROM anonymous_senders WHERE sender IS ?", {from});
            }
        }
    }
    if (ownMore != 0) database.Run(CountAnonymousSender, {sender, ownMore});
    if (held != counted) database.Run("UPDATE anonymous_report_bytes SET bytes = ?", {held});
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
    int64_t heldMore = cost;
    for (const Row& gone : database.Run("DELETE FROM reports WHERE sender = ? AND sent_before < ? RETURNING cost",
                                        {from, added.Integer(1) - share}))
        heldMore -= gone.Integer(0);
    if (!sender.user) FitAnonymousReports(database, from, heldMore);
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
