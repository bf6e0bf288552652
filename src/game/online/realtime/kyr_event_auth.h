#pragma once

#include <mutex>
#include <string>

#include "game/online/realtime/packets.h"

namespace KyrEvent {

/// Byte helpers of the realtime frames.
struct KyrUtils {
    static std::string Combine(std::string_view first, std::string_view second);
};

/// The identity that every frame carries: the application's until the server hands out a session.
///
/// The link's thread replaces it while the game builds frames, so each frame takes one whole identity.
class KyrEventAuth {
public:
    void Set(std::string token, std::string socketSecureKey, int32_t socketUserId);

    std::string GetTokenBytes() const;
    std::string GetSocketSecureKeyBytes() const;
    std::string GetSocketUserIdBytes() const;
    std::string GetBytesExtendTcpHead(Packets::TcpPacketHeads head) const;
    std::string GetBytesExtendUdpHead(Packets::UdpPacketHeads head) const;

private:
    std::string Head(int16_t head) const;

    mutable std::mutex changing;
    std::string Token, SocketSecureKey;
    int32_t SocketUserId = 0;
};

}  // namespace KyrEvent
