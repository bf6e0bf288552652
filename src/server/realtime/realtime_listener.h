#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace server {

class Store;

/// The figures that keep idle and greedy clients from holding the realtime link; the defaults suit a backend that
/// serves one game on its own machine.
struct RealtimeLimits {
    /// Links open at once, and from one address (an IPv6 network of 64 bits counts as one); a connection past either
    /// is closed at once.
    int total = 1024, perAddress = 512;
    /// A link that brings nothing for this long is closed. The game keeps one link for its whole run and sends only
    /// when something happens, so this outlasts a long stay in the menus.
    std::chrono::milliseconds idle = std::chrono::minutes(10);
};

/// What a backend shared by players on other machines allows one address, where a few players behind it never meet
/// that.
constexpr RealtimeLimits SharedRealtimeLimits{.perAddress = 32};

/// Takes the game's realtime events over TCP and UDP, on a thread of its own.
class RealtimeListener {
public:
    /// Port 0 asks for a free one. Throws when it cannot listen.
    RealtimeListener(Store& store, std::string applicationKey, const std::string& host, int tcpPort, int udpPort,
                     RealtimeLimits limits = {});
    ~RealtimeListener();

    int TcpPort() const;
    int UdpPort() const;

private:
    class Sockets;
    std::unique_ptr<Sockets> sockets;
};

}  // namespace server
