/*
 * Runs the game's realtime link: a TCP connection for the session and log events and an optional
 * UDP one for scene events. SetConnectionSetting must come first, then InitializeTcp. Once
 * connected, Connection sends the token under the application's key, and the server's
 * SecureKeyCreated answer gives player the session key and user id for later frames. Callback
 * targets then hear of the connection, and MainThreadRelay carries those reports to components on
 * the game's thread.
 */
#include "game/online/realtime/kyr_event.h"

#include "engine/scene/clock.h"
#include "platform/network/transfers.h"
#include "platform/storage/config.h"

namespace KyrEvent {
namespace {

using Packets::TcpPacketHeads;
using Packets::UdpPacketHeads;

// The user id used until the server assigns one along with the session key.
constexpr int32_t ApplicationUserId = 1;
constexpr int32_t TcpConnectionTryCount = 3;
constexpr int32_t TcpConnectionTimeOutMs = 3000;

/// Which application connects; the key of every frame before the server hands out a session.
std::string ApplicationKey() { return platform::Config::Get("realtimeApplicationKey"); }

/// Passes the link's reports to a component on the game's thread, for as long as the component lives.
class MainThreadRelay : public Callbacks::IKyrEventCallback {
public:
    explicit MainThreadRelay(Ref<KyrBehaviourCallbacks> target) : target(target) {}

    void OnConnect() override {
        // The lambda holds its own copy of target, so the queued call does not depend on the relay
        // still existing.
        CallOnMainThread(target, [target = target] { target->OnConnect(); });
    }
    void OnDisconnect(const KyrEventDisconnectDto& connectionError) override {
        // The error is copied as well, since the reference may be gone when the call runs.
        CallOnMainThread(target, [target = target, connectionError] { target->OnDisconnect(connectionError); });
    }
    void OnAuthError() override {
        CallOnMainThread(target, [target = target] { target->OnAuthError(); });
    }

private:
    const Ref<KyrBehaviourCallbacks> target;
};

}  // namespace

DEFINE_TYPE(KyrEvent) {
    FIELD(TcpHost);
    FIELD(TcpPort);
    FIELD(UdpHost);
    FIELD(UdpPort);
    FIELD(isSettingRegister);
}

void KyrEvent::SetConnectionSetting(std::string tcpHost, int32_t tcpPort, std::string udpHost, int32_t udpPort,
                                    std::string token) {
    // Only the first call counts; later ones return with the settings unchanged.
    if (std::exchange(isSettingRegister, true)) return;
    TcpHost = std::move(tcpHost);
    TcpPort = tcpPort;
    UdpHost = std::move(udpHost);
    UdpPort = udpPort;
    // The link is plain TCP, so the access token goes only to a server on this machine; elsewhere the link is
    // anonymous, which the server accepts for log events.
    if (!token.empty() && !TcpHost.empty() && !platform::IsLoopbackHost(TcpHost)) {
        Log::Warning("The realtime server {} is not on this machine, so the link goes without the access token",
                     TcpHost);
        token.clear();
    }
    // Kept for TcpHandle, which needs it again when the session key arrives. The copy has to be
    // made before the next line moves the token away.
    Token = token;
    player.Set(std::move(token), ApplicationKey(), ApplicationUserId);
}

void KyrEvent::InitializeTcp() {
    // An existing manager is kept, so repeated calls do not open a second link.
    if (TcpManager) return;
    if (TcpHost.empty() || TcpPort == 0) Log::Error("Tcp host and port required!");
    try {
        // Construction and connecting are separate steps, so TcpManager is already set when the
        // connect callback runs Connection, which uses it. The callbacks capture this object, so
        // the manager must not call them after it is gone.
        TcpManager = std::make_unique<Managers::TcpManager>(
            TcpHost, TcpPort, [this](const Packets::TcpPacket& packet) { TcpHandle(packet); }, [this] { Connection(); },
            [this](const KyrEventDisconnectDto& error) { TcpErrorHandler(error); }, TcpConnectionTryCount,
            TcpConnectionTimeOutMs);
        TcpManager->ConnectToTcpServer();
    } catch (const std::exception& failure) {
        Log::Error("Tcp initialize error");
        Log::Error(failure.what());
    }
}

// True means that a manager exists, not that the server has answered. False means that no UDP
// address was set; the TCP link does not depend on it.
bool KyrEvent::InitializeUdp() {
    if (UdpManager) return true;
    if (UdpHost.empty() || UdpPort == 0) return false;
    UdpManager = std::make_unique<Managers::UdpManager>(
        UdpHost, UdpPort, [this](const Packets::UdpPacket& packet) { UdpHandle(packet); });
    UdpManager->ConnectToUdpServer();
    return true;
}

void KyrEvent::AwaitTcpAttempt() const {
    if (TcpManager) TcpManager->AwaitAttempt();
}

void KyrEvent::LogEvent(const std::string& name, const Parameters& parameter) {
    // A failed link drops events quietly; one that is still coming up fails the send, and that is logged below.
    if (!TcpManager || TcpManager->IsTcpError()) return;
    try {
        // The parameters are copied into the DTO that is sent, so the caller's list is left as it
        // was.
        LogEventSendDto event{.Name = name};
        for (const LogEventParemeterDto& each : parameter)
            event.Parameter.push_back({each.Key(), each.Value(), each.Type()});
        SendTcp(TcpPacketHeads::LogEvent, ToJson(event));
    } catch (const std::exception& failure) {
        Log::Error("Log event error: {}", failure.what());
    }
}

// Drops the data when the link is not up. Unlike LogEvent it catches nothing, so a failing send
// reaches the caller.
void KyrEvent::SendWhileUp(TcpPacketHeads head, std::string_view data) {
    if (IsTcpConnect()) SendTcp(head, data);
}

// A frame is the head built by player followed by the payload as ASCII. TcpManager is used
// unchecked, so callers must make sure of it first, as LogEvent does.
void KyrEvent::SendTcp(TcpPacketHeads head, std::string_view payload) {
    TcpManager->SendData(KyrUtils::Combine(player.GetBytesExtendTcpHead(head), Packets::ToAscii(payload)));
}

// Sends a head without payload. It is built from what player holds at that moment, so calling it
// after OnConnect uses the session's values.
void KyrEvent::ConnectionUdpAddr() {
    if (UdpManager) UdpManager->SendData(player.GetBytesExtendUdpHead(UdpPacketHeads::RegisterUdpSocket));
}

void KyrEvent::SendSceneEvent(std::string_view data) {
    // Without a UDP link the event is dropped silently.
    if (UdpManager)
        UdpManager->SendData(
            KyrUtils::Combine(player.GetBytesExtendUdpHead(UdpPacketHeads::ShootEvent), Packets::ToAscii(data)));
}

void KyrEvent::AddCallback(std::shared_ptr<Callbacks::IKyrEventCallback> target) {
    KyrEventCallback.AddCallbackTarget(std::move(target));
}

// Either link may never have been created, so each is checked on its own.
void KyrEvent::CloseThreads() {
    if (TcpManager) TcpManager->CloseConnection();
    if (UdpManager) UdpManager->CloseConnection();
}

// Runs when the TCP link comes up. player still holds the application's key here, and the token
// travels as the payload.
void KyrEvent::Connection() {
    try {
        TcpManager->SendData(
            KyrUtils::Combine(player.GetBytesExtendTcpHead(TcpPacketHeads::Connection), player.GetTokenBytes()));
    } catch (const std::exception&) {
        // The link reports its own failure when it next reads.
    }
}

// Handles the two answers to the Connection frame; other heads are ignored.
void KyrEvent::TcpHandle(const Packets::TcpPacket& packet) {
    switch (static_cast<TcpPacketHeads>(packet.getPacketHeadInt())) {
        case TcpPacketHeads::ErrorTcpAuth: KyrEventCallback.OnAuthError(); break;
        case TcpPacketHeads::SecureKeyCreated:
            // A short frame would give a short key, which no later frame could carry.
            if (packet.packet.size() < Packets::HeaderBytes) return;
            // Replaces the application's key and user id before OnConnect is reported, so frames
            // that listeners send in response already use the session's.
            player.Set(Token, packet.getSecureKeyString(), packet.getUserIdInt());
            KyrEventCallback.OnConnect();
            break;
        default: break;
    }
}

void KyrEvent::UdpHandle(const Packets::UdpPacket& packet) {
    // The lock guards _recieveData, which keeps just the latest packet; each new one overwrites
    // the last.
    const std::scoped_lock lock(receiving);
    _recieveData = packet;
    _recieveData.getPacketHeadInt();
}

DEFINE_TYPE(KyrBehaviour) {}

DEFINE_TYPE(KyrBehaviourCallbacks) {}

void KyrBehaviourCallbacks::OnEnable() {
    // Created once and reused, so enabling the component again hands over the same relay. Without
    // a KyrEvent instance nothing is registered until the next enabling.
    if (!relay) relay = std::make_shared<MainThreadRelay>(this);
    if (const Ref<KyrEvent> link = KyrEvent::Instance()) link->AddCallback(relay);
}

}  // namespace KyrEvent
