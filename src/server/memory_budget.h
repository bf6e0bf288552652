#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace server {

/// The memory that the bodies being read and the answers being written may hold, for the whole listener at once, shared
/// so that no one address or account takes it whole and a small request always finds room.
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

/// What one request holds of the listener's budget, and for whom; let go when the request ends.
class BudgetShare {
public:
    BudgetShare(MemoryBudget& budget, std::string address) : budget(budget), address(std::move(address)) {}
    BudgetShare(const BudgetShare&) = delete;
    ~BudgetShare() { LetGo(); }

    /// Counts `bytes` more on behalf of `account` (0 for none); false when they do not fit.
    bool Hold(uint64_t bytes, int64_t account);
    void LetGo();
    /// Makes what it holds `bytes` on behalf of `account`, whether or not more than it held fits: for the answer of a
    /// write that has landed, which is about the size of its body, or small.
    void HoldInstead(uint64_t bytes, int64_t account);

private:
    MemoryBudget& budget;
    const std::string address;
    int64_t account = 0;
    uint64_t held = 0;
};

}  // namespace server
