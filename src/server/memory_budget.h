#pragma once

#include <atomic>
#include <cstdint>

namespace server {

/// The memory that the bodies being read and the answers being written may hold, for the whole listener at once.
class MemoryBudget {
public:
    explicit MemoryBudget(int mebibytes);

    /// Counts `bytes` against the budget; false when they do not fit.
    bool Hold(uint64_t bytes);
    void LetGo(uint64_t bytes) { held -= bytes; }

private:
    const uint64_t budget;
    std::atomic<uint64_t> held = 0;
};

}  // namespace server
