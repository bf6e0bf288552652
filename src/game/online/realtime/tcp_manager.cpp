/*
 * Makes one connection attempt per call on a worker thread, which then receives until the link
 * ends and reports through the three callbacks. A failed attempt is reported, then the thread
 * rests before it finishes; another attempt needs another call to ConnectToTcpServer. Other
 * threads follow the state through the atomic flags, while closed, guarded by resting, cuts a rest
 * short. The callbacks run on the worker, so they must not call anything that joins it.
 */
#include "game/online/realtime/tcp_manager.h"

#include "engine/base/log.h"
#include "platform/network/sockets.h"

namespace KyrEvent::Managers {
namespace {

using std::chrono::milliseconds;

constexpr const char* WillTryAgain = "KyrEvent connection falied. Will try again.";

}  // namespace

TcpManager::TcpManager(std::string tcpHost, int32_t tcpPort, FrameHandler tcpHandleCallback,
                       AuthHandler tcpAuthCallback, ErrorHandler tcpErrorCallback, int32_t tcpConnectionTryCount,
                       int32_t tcpConnectionTimeOutMs)
    : TcpHandleCallback(std::move(tcpHandleCallback)),
      TcpAuthCallback(std::move(tcpAuthCallback)),
      TcpErrorCallback(std::move(tcpErrorCallback)),
      TcpHost(std::move(tcpHost)),
      TcpPort(tcpPort),
      TcpConnectionTryCount(tcpConnectionTryCount),
      TcpConnectionTimeOutMs(tcpConnectionTimeOutMs) {}

TcpManager::~TcpManager() { CloseConnection(); }

void TcpManager::ConnectToTcpServer() {
    // Assigning to a thread that is still joinable would terminate the program. The join can hold
    // the caller for the rest of the earlier attempt.
    if (clientReceiveThread.joinable()) clientReceiveThread.join();
    // Made here, so that the game's thread never sees the socket change under it.
    socketConnection = std::make_unique<platform::TcpSocket>();
    // Set before the thread starts, so that an AwaitAttempt right after this call does not take
    // the attempt for finished.
    threadAlive = true;
    clientReceiveThread = std::thread([this] {
        TcpConnectionLoop();
        threadAlive = false;
    });
}

void TcpManager::AwaitAttempt() const {
    const auto limit = std::chrono::steady_clock::now() + milliseconds(TcpConnectionTimeOutMs);
    // The check of threadAlive covers an attempt refused at the trial limit, which ends without
    // setting either of the other flags.
    while (threadAlive && !isConnect && !isTcpError && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(milliseconds(1));
}

void TcpManager::TcpConnectionLoop() {
    // The count holds failed attempts and starts at 0, so a limit of 2 allows attempts at counts
    // 0, 1 and 2 and refuses the next.
    if (tcpConnectionCount > TcpConnectionTryCount)
        return TcpErrorCallback({false, tcpConnectionCount, "KyrEvent link reached trial limit.", ""});
    try {
        if (!socketConnection->Connect(TcpHost, TcpPort, milliseconds(TcpConnectionTimeOutMs))) {
            // Raised before the report and the rest, so AwaitAttempt returns without sitting
            // through the rest.
            isTcpError = true;
            Failed("Socket connection error.", ++tcpConnectionCount);
            return Rest();
        }
    } catch (const std::exception& failure) {
        isTcpError = true;
        Failed(failure.what(), tcpConnectionCount);
        Rest();
        ++tcpConnectionCount;
        return;
    }
    isTcpError = false;
    // Must precede TcpAuthCallback, because SendData throws while this flag is down.
    isConnect = true;
    TcpAuthCallback();
    ListenForTcpData();
}

void TcpManager::Failed(std::string errorMessage, int32_t tryingCount) {
    TcpErrorCallback({true, tryingCount, WillTryAgain, std::move(errorMessage)});
}

void TcpManager::Rest() {
    std::unique_lock lock(resting);
    // The condition is tested before the first wait, so a close that came earlier ends the rest at
    // once.
    wake.wait_for(lock, milliseconds(TcpConnectionTimeOutMs), [this] { return closed; });
}

void TcpManager::ListenForTcpData() {
    try {
        while (isConnect) {
            std::string received = socketConnection->Receive(ReceiveBufferBytes);
            if (received.empty()) {
                socketConnection->Close();
                throw platform::SocketError("The server closed the connection");
            }
            // The link may have been closed while Receive was blocking; bytes that arrive then are
            // not passed on.
            if (!isConnect) return;
            TcpHandleCallback(Packets::TcpPacket(std::move(received)));
        }
    } catch (const platform::SocketClosed&) {
        // The game closed the link, or gave up on a write; either way that was reported already.
    } catch (const std::exception& failure) {
        if (isConnect) Log::Error("Socket exception:101: {}", failure.what());
    }
}

void TcpManager::SendData(std::string_view input) {
    if (!isConnect) throw platform::SocketError("The link is not connected");
    try {
        socketConnection->Send(input, milliseconds(SendTimeOutMs));
    } catch (const platform::SendTimeout&) {
        // Raised before the rethrow, so a caller that catches the timeout already finds IsTcpError
        // true.
        isTcpError = true;
        throw;
    }
}

void TcpManager::CloseConnection() {
    {
        const std::scoped_lock lock(resting);
        // Lets an explicit close be followed by the destructor's, which then does nothing.
        if (std::exchange(closed, true)) return;
    }
    isConnect = false;
    // Events sent after the game closed the link are dropped quietly, like those of a failed link.
    isTcpError = true;
    wake.notify_all();
    // Comes before the join, since the worker may be blocked in Receive and would otherwise keep
    // the join waiting.
    if (socketConnection) socketConnection->Close();
    if (!threadAlive) Log::Info("Tcp Thread not alive");
    if (clientReceiveThread.joinable()) clientReceiveThread.join();
}

}  // namespace KyrEvent::Managers
