/*
 * Builds the 38-byte head that opens each frame, from an identity that one mutex guards. Set
 * replaces token, key and user id under a single lock, and Head reads id and key under that same
 * lock, so no head mixes an old id with a new key. The separate getters lock one by one, so two
 * calls in a row may see different identities.
 */
#include "game/online/realtime/kyr_event_auth.h"

namespace KyrEvent {
namespace {

// Puts the lowest byte first: 258 (0x0102) in two bytes becomes 02 01. The size may not pass 4,
// since shifting a 32-bit number by 32 or more is undefined.
std::string LittleEndian(uint32_t number, size_t size) {
    std::string bytes;
    for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
    return bytes;
}

/// Exactly the bytes that the head holds, whatever the key text, so that the payload always starts where it should.
std::string KeyBytes(const std::string& key) {
    std::string bytes = key.substr(0, Packets::SecureKeyBytes);
    for (char& c : bytes)
        if (static_cast<uint8_t>(c) >= 0x80) c = '?';
    // Pads with the digit "0", not with null bytes.
    bytes.resize(Packets::SecureKeyBytes, '0');
    return bytes;
}

}  // namespace

std::string KyrUtils::Combine(std::string_view first, std::string_view second) {
    std::string both(first);
    both += second;
    return both;
}

void KyrEventAuth::Set(std::string newToken, std::string newKey, int32_t newUserId) {
    const std::scoped_lock lock(changing);
    Token = std::move(newToken);
    SocketSecureKey = std::move(newKey);
    SocketUserId = newUserId;
}

std::string KyrEventAuth::GetTokenBytes() const {
    const std::scoped_lock lock(changing);
    return Packets::ToAscii(Token);
}

std::string KyrEventAuth::GetSocketSecureKeyBytes() const {
    const std::scoped_lock lock(changing);
    return KeyBytes(SocketSecureKey);
}

std::string KyrEventAuth::GetSocketUserIdBytes() const {
    const std::scoped_lock lock(changing);
    return LittleEndian(static_cast<uint32_t>(SocketUserId), Packets::UserIdBytes);
}

std::string KyrEventAuth::GetBytesExtendTcpHead(Packets::TcpPacketHeads head) const {
    return Head(static_cast<int16_t>(head));
}

std::string KyrEventAuth::GetBytesExtendUdpHead(Packets::UdpPacketHeads head) const {
    return Head(static_cast<int16_t>(head));
}

std::string KyrEventAuth::Head(int16_t head) const {
    const std::scoped_lock lock(changing);
    return KyrUtils::Combine(KyrUtils::Combine(LittleEndian(static_cast<uint16_t>(head), Packets::HeadBytes),
                                               LittleEndian(static_cast<uint32_t>(SocketUserId), Packets::UserIdBytes)),
                             KeyBytes(SocketSecureKey));
}

}  // namespace KyrEvent
