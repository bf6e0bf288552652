/*
 * Counts the bytes that connections hold against one pool and against a part of it for each
 * address and account. A BudgetShare keeps two figures, `request` and `sent`, and passes their sum
 * as `held` with each change, from which MemoryBudget works out how much lies beyond the uncounted
 * small allowance. Hold can refuse, HoldAnyway cannot, and GiveBack returns bytes. The shared
 * counts change under one mutex, and they stay right only while `held` matches what was reported
 * before.
 */
#include "server/memory_budget.h"

#include <algorithm>
#include <utility>

namespace server {
namespace {

/// Out of the budget, as much as every connection's small request is kept for them, up to a quarter.
constexpr uint64_t SmallBytes = SmallRequestBytes;
constexpr uint64_t MostKeptForSmall = 4;
/// One address, and one account, may hold this share of the pool, and at least a whole save and its answer.
constexpr uint64_t PartsOfPool = 8, FewestPartBytes = 2 << 20;

uint64_t BeyondSmall(uint64_t held) { return held > SmallBytes ? held - SmallBytes : 0; }

// With 256 MiB at most a quarter, 64 MiB, is set aside for small requests, so the pool is at least
// 192 MiB and one part, an eighth of it, at least 24 MiB.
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
    // Only growth past the allowance is charged: with an allowance of S, going from S - 100 up by
    // 300 charges 200.
    const uint64_t more = BeyondSmall(held + bytes) - BeyondSmall(held);
    if (more == 0) return true;
    const std::lock_guard lock(mutex);
    // Indexing creates an entry at zero where there is none, so a refusal below erases those it
    // would leave at zero.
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
    GiveBack(address, account, held, held);
}

// Checks no limit, so the counts may pass the pool or a part; Hold then refuses further charged
// growth until enough is given back.
void MemoryBudget::HoldAnyway(const std::string& address, int64_t account, uint64_t held, uint64_t bytes) {
    const uint64_t more = BeyondSmall(held + bytes) - BeyondSmall(held);
    if (more == 0) return;
    const std::lock_guard lock(mutex);
    shares.pool += more;
    shares.byAddress[address] += more;
    if (account != 0) shares.byAccount[account] += more;
}

void MemoryBudget::GiveBack(const std::string& address, int64_t account, uint64_t held, uint64_t bytes) {
    // Capping at `held` keeps the unsigned subtraction from wrapping.
    const uint64_t less = BeyondSmall(held) - BeyondSmall(held - std::min(held, bytes));
    if (less == 0) return;
    const std::lock_guard lock(mutex);
    shares.pool -= less;
    Give(shares.byAddress, address, less);
    if (account == 0) return;
    Give(shares.byAccount, account, less);
    // Giving back any charged bytes ends the account's being spent, even while it still holds
    // others.
    if (shares.spent.erase(account) > 0) spentAccounts = shares.spent.size();
}

bool MemoryBudget::Spent(int64_t account) {
    const std::lock_guard lock(mutex);
    return shares.spent.contains(account);
}

BudgetShare::~BudgetShare() { budget.LetGo(address, account, request + sent); }

// After a change of account `request` is 0, and the bytes in `sent` are charged to the new account
// unchecked, since they are already held.
void BudgetShare::CountFor(int64_t onBehalfOf) {
    if (onBehalfOf == account) return;
    // A request is counted for one account at a time; what the kernel holds goes with it.
    budget.LetGo(address, account, std::exchange(request, 0) + sent);
    account = onBehalfOf;
    budget.HoldAnyway(address, account, 0, sent);
}

bool BudgetShare::Hold(uint64_t bytes, int64_t onBehalfOf) {
    CountFor(onBehalfOf);
    if (!budget.Hold(address, account, request + sent, bytes)) return false;
    request += bytes;
    return true;
}

void BudgetShare::HoldInstead(uint64_t bytes, int64_t onBehalfOf) {
    CountFor(onBehalfOf);
    // `bytes` is the new total, not an addition: going from 5000 to 2000 gives back 3000.
    if (bytes < request)
        budget.GiveBack(address, account, request + sent, request - bytes);
    else
        budget.HoldAnyway(address, account, request + sent, bytes - request);
    request = bytes;
}

void BudgetShare::LetGo() {
    budget.GiveBack(address, account, request + sent, request);
    request = 0;
}

void BudgetShare::Sent(uint64_t bytes) {
    if (bytes < sent)
        budget.GiveBack(address, account, request + sent, sent - bytes);
    else
        budget.HoldAnyway(address, account, request + sent, bytes - sent);
    // Set last, because the calls above need the old sum as `held`.
    sent = bytes;
}

}  // namespace server
