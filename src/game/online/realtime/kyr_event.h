#pragma once

#include <mutex>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "game/online/realtime/kyr_event_auth.h"
#include "game/online/realtime/kyr_event_callback.h"
#include "game/online/realtime/tcp_manager.h"
#include "game/online/realtime/udp_manager.h"

namespace KyrEvent {

/// A component found in the loaded scenes or made on first use, and kept across scenes.
template <class T>
class KyrSingleton : public Component {
public:
    /// Empty once the instance has been destroyed or the application quits.
    static Ref<T> Instance() {
        if (*m_ShuttingDown) {
            Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", TypeOf<T>().fullName);
            return {};
        }
        const std::scoped_lock lock(m_Lock);
        if (!*m_Instance) m_Instance = Scenes::Find<T>();
        if (!*m_Instance) {
            const Ref<SceneNode> host = SceneNode::Create(TypeOf<T>().fullName + " (Singleton)");
            m_Instance = host->template Add<T>();
            host->KeepAcrossScenes();
        }
        return *m_Instance;
    }

protected:
    void OnQuit() override { m_ShuttingDown = true; }
    void OnDestroy() override { m_ShuttingDown = true; }

private:
    static inline PerRun<bool> m_ShuttingDown;
    static inline std::mutex m_Lock;
    static inline PerRun<Ref<T>> m_Instance;
};

/// The game's one realtime link to the event server: a TCP connection for frames, and a UDP socket beside it.
class KyrEvent : public KyrSingleton<KyrEvent> {
    DECLARE_TYPE(KyrEvent, KyrSingleton<KyrEvent>);

public:
    using Parameters = std::vector<LogEventParemeterDto>;

    /// Only the first call of a run counts.
    void SetConnectionSetting(std::string tcpHost, int32_t tcpPort, std::string udpHost, int32_t udpPort,
                              std::string token);
    void InitializeTcp();
    /// False when there is no UDP host or port.
    bool InitializeUdp();

    /// Drops the event, with an error in the log, when the link cannot take it.
    void LogEvent(const std::string& name, const Parameters& parameter);
    /// These throw when a link that has not failed cannot take the frame.
    void StartGameEvent(std::string_view data) { SendWhileUp(Packets::TcpPacketHeads::StartGame, data); }
    void EndGameEvent(std::string_view data) { SendWhileUp(Packets::TcpPacketHeads::EndGame, data); }
    void JoinSceneEvent(std::string_view data) { SendWhileUp(Packets::TcpPacketHeads::JoinScene, data); }
    void LeaveSceneEvent(std::string_view data) { SendWhileUp(Packets::TcpPacketHeads::LeaveScene, data); }
    void ConnectionUdpAddr();
    void SendSceneEvent(std::string_view data);

    /// Null is ignored, and so is a listener that is there already.
    void AddCallback(std::shared_ptr<Callbacks::IKyrEventCallback> target);
    bool IsTcpConnect() const { return TcpManager && !TcpManager->IsTcpError(); }
    /// Holds the caller until the connect under way has succeeded or failed.
    void AwaitTcpAttempt() const;
    void CloseThreads();

    /// The identity written into every frame.
    const KyrEventAuth& Player() const { return player; }

    std::string TcpHost, UdpHost;
    int32_t TcpPort = 0, UdpPort = 0;
    bool isSettingRegister = false;

private:
    void OnQuit() override { CloseThreads(); }
    void OnDestroy() override { CloseThreads(); }

    void SendWhileUp(Packets::TcpPacketHeads head, std::string_view data);
    void SendTcp(Packets::TcpPacketHeads head, std::string_view payload);
    void TcpHandle(const Packets::TcpPacket& packet);
    void UdpHandle(const Packets::UdpPacket& packet);
    void Connection();
    void TcpErrorHandler(const KyrEventDisconnectDto& connectionError) {
        KyrEventCallback.OnDisconnect(connectionError);
    }

    /// The backend access token given at set-up; never written to the log.
    std::string Token;
    std::unique_ptr<Managers::TcpManager> TcpManager;
    std::unique_ptr<Managers::UdpManager> UdpManager;
    KyrEventAuth player;
    Callbacks::KyrEventCallback KyrEventCallback;
    std::mutex receiving;
    Packets::UdpPacket _recieveData;
};

/// A component of the realtime link whose quit and destruction mean nothing to the link.
class KyrBehaviour : public Component {
    DECLARE_TYPE(KyrBehaviour, Component);

protected:
    void OnQuit() override {}
    void OnDestroy() override {}
};

/// A component that hears the realtime link from the time it is first enabled; a subclass says what it does.
///
/// The link reports on its own thread, so the reports reach the component in the next frame, on the game's thread.
class KyrBehaviourCallbacks : public KyrBehaviour, public Callbacks::IKyrEventCallback {
    DECLARE_TYPE(KyrBehaviourCallbacks, KyrBehaviour);

public:
    void OnConnect() override {}
    void OnDisconnect(const KyrEventDisconnectDto&) override {}
    void OnAuthError() override {}

private:
    void OnEnable() override;

    std::shared_ptr<Callbacks::IKyrEventCallback> relay;
};

}  // namespace KyrEvent
