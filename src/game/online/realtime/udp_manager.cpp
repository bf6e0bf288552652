/*
 * Opens the socket and receives on a listener thread, while SendData writes straight from the
 * caller's thread. Failures on the listener are not reported: they end the thread and leave
 * threadAlive false.
 */
#include "game/online/realtime/udp_manager.h"

#include "engine/base/log.h"
#include "platform/network/sockets.h"

namespace KyrEvent::Managers {

UdpManager::UdpManager(std::string udpHost, int32_t udpPort, DatagramHandler udpHandleCallback)
    : UdpHandleCallback(std::move(udpHandleCallback)),
      UdpHost(std::move(udpHost)),
      UdpPort(udpPort),
      udpClient(std::make_unique<platform::UdpSocket>()) {}

UdpManager::~UdpManager() { CloseConnection(); }

void UdpManager::ConnectToUdpServer() {
    // A thread that has finished stays joinable until it is joined, so a second call does not
    // restart a listener that has ended.
    if (listener.joinable()) return;
    threadAlive = true;
    listener = std::thread([this] {
        UdpConnectionLoop();
        threadAlive = false;
    });
}

void UdpManager::UdpConnectionLoop() {
    try {
        udpClient->Open(UdpHost, UdpPort);
    } catch (const std::exception&) {
        return;
    }
    ListenForUdpData();
}

void UdpManager::ListenForUdpData() {
    // The handler runs inside this try, so an exception from it ends the receiving too.
    try {
        while (isConnect) UdpHandleCallback(Packets::UdpPacket(udpClient->Receive()));
    } catch (const std::exception&) {
        // The first failure, or the close, ends the receiving.
    }
}

void UdpManager::SendData(std::string_view input) { udpClient->Send(input); }

void UdpManager::CloseConnection() {
    if (std::exchange(closed, true)) return;
    isConnect = false;
    // The flag drops first, then the close releases a blocked Receive, and only then can the join
    // finish.
    udpClient->Close();
    if (!threadAlive) Log::Info("Udp Thread not alive");
    if (listener.joinable()) listener.join();
}

}  // namespace KyrEvent::Managers
