#include "server/admission.h"

#include <algorithm>

namespace server {
namespace {

namespace net = boost::asio;

/// Once this many connections more than now were open at once, and at least half of them have gone, the memory that
/// they left free is given back to the system.
constexpr int TrimAfterConnections = 256;

}  // namespace

std::string AddressOf(const net::ip::tcp::endpoint& peer) {
    const net::ip::address address = peer.address();
    if (address.is_v4()) return address.to_string();
    const net::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return net::ip::make_address_v4(net::ip::v4_mapped, v6).to_string();
    net::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return net::ip::address_v6(bytes).to_string() + "/64";
}

bool Admission::Enter(const std::string& address) {
    const std::lock_guard lock(mutex);
    if (open >= total) return false;
    int& fromThere = perAddress[address];
    if (fromThere >= perAddressLimit) return false;
    ++fromThere;
    mostSinceTrim = std::max(mostSinceTrim, ++open);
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

}  // namespace server
