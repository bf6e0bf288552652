#pragma once

#include <memory>
#include <string>

namespace server {

class Store;

/// Takes the game's realtime events over TCP and UDP, on a thread of its own.
class RealtimeListener {
public:
    /// Port 0 asks for a free one. Throws when it cannot listen.
    RealtimeListener(Store& store, std::string applicationKey, const std::string& host, int tcpPort, int udpPort);
    ~RealtimeListener();

    int TcpPort() const;
    int UdpPort() const;

private:
    class Sockets;
    std::unique_ptr<Sockets> sockets;
};

}  // namespace server
