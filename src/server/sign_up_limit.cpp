#include "server/sign_up_limit.h"

#include <algorithm>

namespace server {
namespace {

constexpr size_t AddressesBeforeSweep = 4096;

}  // namespace

bool SignUpLimit::Take(const std::string& address, int64_t now) {
    if (allowance.burst <= 0) return true;
    if (fullAt.size() >= AddressesBeforeSweep)
        std::erase_if(fullAt, [now](const auto& entry) { return entry.second <= now; });
    int64_t& full = fullAt[address];
    const int64_t from = std::max(full, now);
    // Each account pushes the moment of a whole burst one interval further; a burst ahead is the most it may lead.
    if (from + allowance.everySeconds > now + allowance.burst * allowance.everySeconds) return false;
    full = from + allowance.everySeconds;
    return true;
}

void SignUpLimit::GiveBack(const std::string& address) {
    if (const auto found = fullAt.find(address); found != fullAt.end()) found->second -= allowance.everySeconds;
}

}  // namespace server
