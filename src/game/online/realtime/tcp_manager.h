#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "game/online/realtime/kyr_records.h"
#include "game/online/realtime/packets.h"

namespace platform {
class TcpSocket;
}

namespace KyrEvent::Managers {

/// The TCP side of the realtime link: one connection attempt per call, then a thread that hears the server.
class TcpManager {
public:
    using FrameHandler = std::function<void(const Packets::TcpPacket&)>;
    using AuthHandler = std::function<void()>;
    using ErrorHandler = std::function<void(const KyrEventDisconnectDto&)>;

    /// How long a write may hold up its caller before the link counts as failed.
    static constexpr int32_t SendTimeOutMs = 1000;
    static constexpr size_t ReceiveBufferBytes = 1024;

    TcpManager(std::string tcpHost, int32_t tcpPort, FrameHandler tcpHandleCallback, AuthHandler tcpAuthCallback,
               ErrorHandler tcpErrorCallback, int32_t tcpConnectionTryCount, int32_t tcpConnectionTimeOutMs);
    ~TcpManager();

    /// Starts a thread that makes one attempt, and listens when it connects.
    void ConnectToTcpServer();
    /// Blocks until the frame is written; throws when there is no connection or the write fails.
    void SendData(std::string_view input);
    void CloseConnection();

    bool IsTcpError() const { return isTcpError; }
    bool IsConnect() const { return isConnect; }
    /// Waits, at most for one attempt's time, until the attempt under way has connected or failed.
    void AwaitAttempt() const;

private:
    void TcpConnectionLoop();
    void ListenForTcpData();
    void Failed(std::string errorMessage, int32_t tryingCount);
    /// Waits, unless the connection is closed meanwhile.
    void Rest();

    FrameHandler TcpHandleCallback;
    AuthHandler TcpAuthCallback;
    ErrorHandler TcpErrorCallback;
    const std::string TcpHost;
    const int32_t TcpPort;
    const int32_t TcpConnectionTryCount, TcpConnectionTimeOutMs;

    std::unique_ptr<platform::TcpSocket> socketConnection;
    std::thread clientReceiveThread;
    std::atomic<bool> threadAlive = false;
    std::atomic<int32_t> tcpConnectionCount = 0;
    std::atomic<bool> isTcpError = false, isConnect = false;

    std::mutex resting;
    std::condition_variable wake;
    bool closed = false;
};

}  // namespace KyrEvent::Managers
