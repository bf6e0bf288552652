#pragma once

#include <functional>
#include <random>

#include "server/database.h"
#include "server/seed.h"
#include "server/sign_up_limit.h"

namespace server {

/// Seconds since 1970, UTC; called from the listeners' threads.
using TimeSource = std::function<int64_t()>;

// Each player keeps its newest analysis records and realtime events up to this many bytes, each address its newest
// sent without an identity, and all addresses together the last, room being made from the address that holds the most:
// a flood pushes out only its own senders' records.
constexpr int64_t PlayerReportBytes = 1 << 20;
constexpr int64_t AddressReportBytes = 256 << 10;
constexpr int64_t AnonymousReportBytes = 16 << 20;

/// Who sent an analysis record or realtime event: a player, or for one sent without an identity the address that it
/// came from, as the listeners count addresses.
struct ReportSender {
    std::optional<int64_t> user;
    std::string address;
};

/// Everything that the backend knows, shared by its listeners.
class Store {
public:
    /// With `drawSeed`, what it draws is the same from run to run; without, it comes from the system's secure source.
    Store(const std::filesystem::path& folder, Seed seed, TimeSource now, SignUpAllowance signUpAllowance = {},
          std::optional<uint64_t> drawSeed = std::nullopt);

    /// Runs `work` as one transaction, from any thread; the members below may only be used inside it. Work that only
    /// reads runs beside other work on a snapshot of its own. Once it would change anything, it starts again as the one
    /// writer, so everything that it does before its first change may be done twice. The writer is taken in `whose`
    /// turn, a player's or an address's: each who waits for it has it in turn, however many writes it has waiting.
    /// `whose` is read once the work has run on its snapshot, so that the work may say whose it is.
    void Transact(const std::function<void()>& work, const std::string& whose = {});

    std::optional<int64_t> UserOfToken(const std::string& token);
    /// Keeps an analysis record or realtime event, forgetting the oldest of its sender's past that sender's share.
    int64_t KeepReport(const ReportSender& sender, const std::string& kind, const std::string& body);
    /// A number that tells nothing of what the backend holds, for such things as a new player's name.
    uint32_t Draw();
    /// Counts one more account from `address`, or answers false when that address must wait. The count is given back
    /// when the transaction's changes are not kept.
    bool TakeSignUp(const std::string& address);

    Database database;
    const Seed seed;
    const TimeSource now;
    const int64_t createdAt;

private:
    /// False when the work turned out to write.
    bool TransactReading(const std::function<void()>& work);

    SignUpLimit signUps;
    /// By the writer's transaction in progress.
    std::vector<std::string> signUpsTaken;
    std::optional<std::mt19937> draws;
};

}  // namespace server
