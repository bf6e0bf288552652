#include "fuzz/fuzz_target.h"
#include "game/online/realtime/kyr_event_auth.h"

namespace Packets = KyrEvent::Packets;

// A read from the server, whatever its bytes, either gives its fields or is refused by an exception; an identity taken
// from a key frame gives heads of exactly 38 bytes that carry its user id.
FUZZ_TARGET(realtime_packets) {
    const Packets::TcpPacket packet{std::string(input)};
    try {
        packet.getPacketHeadInt();
        packet.getUserIdInt();
    } catch (const std::out_of_range&) {
        if (input.size() >= Packets::HeadBytes + Packets::UserIdBytes) std::abort();
    }
    if (packet.getSecureKeyString().size() > Packets::SecureKeyBytes) std::abort();
    Packets::UdpPacket(std::string(input)).getMoveDataVector2();

    if (input.size() < Packets::HeaderBytes) return;
    KyrEvent::KyrEventAuth player;
    player.Set("token", packet.getSecureKeyString(), packet.getUserIdInt());
    const std::string head = player.GetBytesExtendTcpHead(Packets::TcpPacketHeads::LogEvent);
    if (head.size() != Packets::HeaderBytes || head.substr(2, 4) != input.substr(2, 4)) std::abort();
    const auto isAscii = [](char c) { return static_cast<uint8_t>(c) < 0x80; };
    if (!std::ranges::all_of(Packets::ToAscii(input), isAscii) || !std::ranges::all_of(head.substr(6), isAscii))
        std::abort();
}
