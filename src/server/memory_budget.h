#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace server {

/// What each request holds beside the budget's pool: a small request (a score, a small save, a GET of a few KiB) never
/// waits for memory that others hold.
constexpr uint64_t SmallRequestBytes = 16 << 10;

/// The memory that the bodies being read and the answers being written may hold, the kernel's buffers for them too, for
/// the whole listener at once, shared so that no one address or account takes it whole and a small request always finds
/// room.
class MemoryBudget {
public:
    /// `mebibytes` for the whole listener, which holds at most `connections` at once.
    MemoryBudget(int mebibytes, int connections);

    /// Counts `bytes` more for a request from `address` on behalf of `account` (0 for none) that holds `held`; false
    /// when they do not fit.
    bool Hold(const std::string& address, int64_t account, uint64_t held, uint64_t bytes);
    /// Gives back all that such a request held.
    void LetGo(const std::string& address, int64_t account, uint64_t held);
    /// Counts `bytes` more for such a request whether or not they fit.
    void HoldAnyway(const std::string& address, int64_t account, uint64_t held, uint64_t bytes);
    /// Gives back `bytes` of what such a request holds.
    void GiveBack(const std::string& address, int64_t account, uint64_t held, uint64_t bytes);
    /// Whether `account` was refused for holding its part, and has let go of nothing since: its next request would
    /// most likely be refused too, and need not be run to find out.
    bool Spent(int64_t account);
    /// Whether any account is, which is cheaper to ask than who holds a request's token.
    bool AnySpent() const { return spentAccounts > 0; }

private:
    /// What the pool, an address and an account hold.
    struct Shares {
        uint64_t pool = 0;
        std::map<std::string, uint64_t> byAddress;
        std::map<int64_t, uint64_t> byAccount;
        std::set<int64_t> spent;
    };

    /// What one address, and one account, may hold of the pool.
    const uint64_t pool, part;
    std::mutex mutex;
    Shares shares;
    std::atomic<size_t> spentAccounts = 0;
};

/// What one connection holds of the listener's budget, and for whom: its request's body or answer, let go when the
/// request ends, and what the kernel still holds of the answers that it has sent.
class BudgetShare {
public:
    BudgetShare(MemoryBudget& budget, std::string address) : budget(budget), address(std::move(address)) {}
    BudgetShare(const BudgetShare&) = delete;
    ~BudgetShare();

    /// Counts `bytes` more for the request on behalf of `account` (0 for none); false when they do not fit.
    bool Hold(uint64_t bytes, int64_t account);
    /// Lets go of what the request holds.
    void LetGo();
    /// Makes what the request holds `bytes` on behalf of `account`, whether or not more than it held fits: for the
    /// answer of a write that has landed, which is about the size of its body, or small.
    void HoldInstead(uint64_t bytes, int64_t account);
    /// Counts `bytes` as what the kernel holds of the answers sent, in place of what it held before, whether or not
    /// they fit: they are the kernel's already.
    void Sent(uint64_t bytes);

private:
    /// Counts what it holds for `onBehalfOf` from now on: what the request held for another is given back.
    void CountFor(int64_t onBehalfOf);

    MemoryBudget& budget;
    const std::string address;
    int64_t account = 0;
    uint64_t request = 0, sent = 0;
};

}  // namespace server
