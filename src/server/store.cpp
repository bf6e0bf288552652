#include "server/store.h"

#include "engine/base/digest.h"
#include "server/schema.h"

namespace server {
namespace {

constexpr int64_t ReportsKept = 10'000;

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

void Store::Transact(const std::function<void()>& work) {
    if (TransactReading(work)) return;
    Database::Writing writing(database);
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

int64_t Store::KeepReport(std::optional<int64_t> user, const std::string& kind, const std::string& body) {
    const auto added = database.First("INSERT INTO reports (user, kind, body, time) VALUES (?, ?, ?, ?) RETURNING id",
                                      {user ? Cell(*user) : Cell(), kind, body, now()});
    const int64_t id = added.value().Integer(0);
    database.Run("DELETE FROM reports WHERE id <= ?", {id - ReportsKept});
    return id;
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
