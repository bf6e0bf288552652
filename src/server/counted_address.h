#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace server {

/// The address that a client is counted under, for both flavours of Asio's addresses: IPv4 whole, IPv6 by its first
/// 64 bits, which one subscriber commonly holds all of.
template <class Address>
std::string CountedAddress(const Address& address) {
    if (address.is_v4()) return address.to_string();
    const auto v6 = address.to_v6();
    auto bytes = v6.to_bytes();
    if (v6.is_v4_mapped()) return fmt::format("{}.{}.{}.{}", bytes[12], bytes[13], bytes[14], bytes[15]);
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return decltype(v6)(bytes).to_string() + "/64";
}

}  // namespace server
