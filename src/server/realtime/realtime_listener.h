#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace server {

class Store;

/// The figures that keep idle and greedy clients from holding the realtime link; the defaults suit a backend that
/// serves one game on its own machine.
struct RealtimeLimits {
    /// Links open at once, and from one address (an IPv6 network of 64 bits counts as one). A connection past either
    /// takes the place of a link that never greeted, or else of the one quiet longest, from its own address when that
    /// holds its share or as many as any other, else from the address that holds the most; one whose address holds no
    /// other then goes itself. An address may hold one read of what its links sent, those gone too, for each place; a
    /// link that has gone counts in that by the memory that it takes.
    int total = 1024, perAddress = 512;
    /// A link that has not greeted within this long of connecting is closed. One that has greeted stays open however
    /// long it is quiet, since the game keeps one link for its whole run and sends only when something happens; a peer
    /// that has gone without closing is found by the system's keepalive probes.
    std::chrono::milliseconds greeting = std::chrono::seconds(10);
};

/// What a backend shared by players on other machines allows one address, where a few players behind it never meet
/// that.
constexpr RealtimeLimits SharedRealtimeLimits{.perAddress = 32};

/// Takes the game's realtime events over TCP and UDP: one thread reads the links and answers greetings, another keeps
/// the events, each address's in turn.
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
