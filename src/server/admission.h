#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <map>
#include <mutex>
#include <string>

namespace server {

/// The address that limits count under: IPv4 whole, IPv6 by its first 64 bits.
std::string AddressOf(const boost::asio::ip::tcp::endpoint& peer);

/// Counts the open connections, in all and from each address, against the listener's slots.
class Admission {
public:
    Admission(int total, int perAddress) : total(total), perAddressLimit(perAddress) {}

    /// Counts a new connection from `address`; false when there is no room for it.
    bool Enter(const std::string& address);
    /// Counts one from `address` as gone; true when enough have gone that the memory they left should be given back.
    bool Leave(const std::string& address);

private:
    const int total, perAddressLimit;
    std::mutex mutex;
    int open = 0, mostSinceTrim = 0;
    std::map<std::string, int> perAddress;
};

}  // namespace server
