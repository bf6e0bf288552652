#include "server/memory_budget.h"

#include <algorithm>
#include <utility>

namespace server {
namespace {

/// What each request holds beside the pool: a small request (a score, a small save, a GET of a few KiB) never waits
/// for memory that others hold. Out of the budget, as much as every connection's is kept for it, up to a quarter.
constexpr uint64_t SmallBytes = 16 << 10;
constexpr uint64_t MostKeptForSmall = 4;
/// One address, and one account, may hold this share of the pool, and at least a whole save and its answer.
constexpr uint64_t PartsOfPool = 8, FewestPartBytes = 2 << 20;

uint64_t BeyondSmall(uint64_t held) { return held > SmallBytes ? held - SmallBytes : 0; }

uint64_t PoolOf(int mebibytes, int connections) {
    const uint64_t budget = static_cast<uint64_t>(std::max(1, mebibytes)) << 20;
    return budget - std::min(budget / MostKeptForSmall, static_cast<uint64_t>(std::max(0, connections)) * SmallBytes);
}

/// Takes `bytes` from `counted` where that keeps it within `limit`.
bool Fits(uint64_t counted, uint64_t bytes, uint64_t limit) { return counted + bytes <= limit; }

template <typename Key>
void Give(std::map<Key, uint64_t>& held, const Key& key, uint64_t bytes) {
    const auto found = held.find(key);
    if (found == held.end()) return;
    found->second -= std::min(found->second, bytes);
    if (found->second == 0) held.erase(found);
}

}  // namespace

MemoryBudget::MemoryBudget(int mebibytes, int connections)
    : pool(PoolOf(mebibytes, connections)), part(std::max(pool / PartsOfPool, std::min(pool, FewestPartBytes))) {}

bool MemoryBudget::Hold(const std::string& address, int64_t account, uint64_t held, uint64_t bytes) {
    const uint64_t more = BeyondSmall(held + bytes) - BeyondSmall(held);
    if (more == 0) return true;
    const std::lock_guard lock(mutex);
    uint64_t& fromAddress = shares.byAddress[address];
    uint64_t* forAccount = account != 0 ? &shares.byAccount[account] : nullptr;
    const bool accountFits = !forAccount || Fits(*forAccount, more, part);
    // Only an account that holds something lets go of it later, which ends its being spent.
    if (!accountFits && *forAccount > 0) {
        shares.spent.insert(account);
        spentAccounts = shares.spent.size();
    }
    if (!accountFits || !Fits(shares.pool, more, pool) || !Fits(fromAddress, more, part)) {
        if (fromAddress == 0) shares.byAddress.erase(address);
        if (forAccount && *forAccount == 0) shares.byAccount.erase(account);
        return false;
    }
    shares.pool += more;
    fromAddress += more;
    if (forAccount) *forAccount += more;
    return true;
}

void MemoryBudget::LetGo(const std::string& address, int64_t account, uint64_t held) {
    const uint64_t beyond = BeyondSmall(held);
    if (beyond == 0) return;
    const std::lock_guard lock(mutex);
    shares.pool -= beyond;
    Give(shares.byAddress, address, beyond);
    if (account == 0) return;
    Give(shares.byAccount, account, beyond);
    if (shares.spent.erase(account) > 0) spentAccounts = shares.spent.size();
}

void MemoryBudget::HoldAnyway(const std::string& address, int64_t account, uint64_t held, uint64_t bytes) {
    const uint64_t more = BeyondSmall(held + bytes) - BeyondSmall(held);
    if (more == 0) return;
    const std::lock_guard lock(mutex);
    shares.pool += more;
    shares.byAddress[address] += more;
    if (account != 0) shares.byAccount[account] += more;
}

bool MemoryBudget::Spent(int64_t account) {
    const std::lock_guard lock(mutex);
    return shares.spent.contains(account);
}

bool BudgetShare::Hold(uint64_t bytes, int64_t onBehalfOf) {
    // A request is counted for one account at a time: what it held for another is given back first.
    if (onBehalfOf != account) LetGo();
    if (!budget.Hold(address, onBehalfOf, held, bytes)) return false;
    account = onBehalfOf;
    held += bytes;
    return true;
}

void BudgetShare::HoldInstead(uint64_t bytes, int64_t onBehalfOf) {
    if (onBehalfOf != account || bytes < held) LetGo();
    budget.HoldAnyway(address, onBehalfOf, held, bytes - held);
    account = onBehalfOf;
    held = bytes;
}

void BudgetShare::LetGo() { budget.LetGo(address, account, std::exchange(held, 0)); }

}  // namespace server
