#include "server/admission.h"

#include <algorithm>

namespace server {
namespace {

/// Once this many connections more than now were open at once, and at least half of them have gone, the memory that
/// they left free is given back to the system.
constexpr int TrimAfterConnections = 256;

}  // namespace

bool Admission::Enter(const std::string& address) {
    std::shared_ptr<IdleConnection> givingWay;
    uint64_t since = 0;
    {
        const std::lock_guard lock(mutex);
        const auto found = perAddress.find(address);
        if (found != perAddress.end() && found->second >= perAddressLimit) return false;
        // The one that gives way leaves a moment later, on its own thread: until then both count. One that has just
        // ceased to be idle stays, and the slots are one over until another leaves.
        while (open >= total && !givingWay) {
            // An unread answer holds the kernel's memory besides the slot.
            auto& first = untaken.empty() ? idle : untaken;
            if (first.empty()) return false;
            since = first.begin()->first;
            givingWay = first.begin()->second.lock();
            first.erase(first.begin());
        }
        ++perAddress[address];
        mostSinceTrim = std::max(mostSinceTrim, ++open);
    }
    if (givingWay) givingWay->GiveWay(since);
    return true;
}

bool Admission::Leave(const std::string& address) {
    const std::lock_guard lock(mutex);
    --open;
    if (--perAddress[address] == 0) perAddress.erase(address);
    // A flood leaves the allocator holding what its connections used; giving that back walks the whole heap, so it is
    // done only when many have gone.
    if (mostSinceTrim - open < TrimAfterConnections || open > mostSinceTrim / 2) return false;
    mostSinceTrim = open;
    return true;
}

uint64_t Admission::Idle(std::weak_ptr<IdleConnection> connection, bool answered) {
    const std::lock_guard lock(mutex);
    (answered ? untaken : idle).emplace(++lastIdle, std::move(connection));
    return lastIdle;
}

void Admission::Busy(uint64_t since) {
    const std::lock_guard lock(mutex);
    if (idle.erase(since) == 0) untaken.erase(since);
}

}  // namespace server
