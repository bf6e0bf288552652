#include "server/memory_budget.h"

#include <algorithm>

namespace server {

MemoryBudget::MemoryBudget(int mebibytes) : budget(static_cast<uint64_t>(std::max(1, mebibytes)) << 20) {}

bool MemoryBudget::Hold(uint64_t bytes) {
    uint64_t now = held.load();
    do
        if (now + bytes > budget) return false;
    while (!held.compare_exchange_weak(now, now + bytes));
    return true;
}

}  // namespace server
