#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "game/online/realtime/packets.h"

namespace platform {
class UdpSocket;
}

namespace KyrEvent::Managers {

/// The UDP side of the realtime link: datagrams to the server, and a thread that hears its answers.
class UdpManager {
public:
    using DatagramHandler = std::function<void(const Packets::UdpPacket&)>;

    UdpManager(std::string udpHost, int32_t udpPort, DatagramHandler udpHandleCallback);
    ~UdpManager();

    void ConnectToUdpServer();
    /// Throws when the datagram cannot be sent.
    void SendData(std::string_view input);
    void CloseConnection();

private:
    void UdpConnectionLoop();
    void ListenForUdpData();

    DatagramHandler UdpHandleCallback;
    const std::string UdpHost;
    const int32_t UdpPort;
    /// The server's address is resolved by the socket, which keeps it.
    std::unique_ptr<platform::UdpSocket> udpClient;
    std::thread listener;
    std::atomic<bool> threadAlive = false;
    std::atomic<bool> isConnect = true;
    bool closed = false;
};

}  // namespace KyrEvent::Managers
