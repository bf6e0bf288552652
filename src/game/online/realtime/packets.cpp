/*
 * Reads the fields of a received frame at fixed offsets: head at 0, user id at 2, key at 6,
 * payload at 38.
 */
#include "game/online/realtime/packets.h"

#include <bit>
#include <stdexcept>

namespace KyrEvent::Packets {
namespace {

std::string Slice(const std::string& packet, size_t start, size_t size) {
    // Without this check, substr would return a shorter piece and the number would be decoded from
    // too few bytes.
    if (packet.size() < start + size) throw std::out_of_range("The frame is too short");
    return packet.substr(start, size);
}

uint32_t LittleEndian(std::string_view bytes) {
    uint32_t number = 0;
    // The step through uint8_t keeps bytes above 0x7f from being sign-extended: E8 03 gives 232 +
    // 768 = 1000.
    for (size_t i = 0; i < bytes.size(); ++i) number |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return number;
}

constexpr size_t FloatBytes = 4;

}  // namespace

std::string IPacket::getPacketHeadBytes() const { return Slice(packet, 0, HeadBytes); }

std::string IPacket::getUserIdBytes() const { return Slice(packet, HeadBytes, UserIdBytes); }

std::string IPacket::getSecureKeyBytes() const {
    constexpr size_t Start = HeadBytes + UserIdBytes;
    // A start past the end would make substr throw; a frame of 10 bytes yields the 4 key bytes it
    // has.
    return packet.size() <= Start ? std::string() : packet.substr(Start, SecureKeyBytes);
}

int16_t IPacket::getPacketHeadInt() const { return static_cast<int16_t>(LittleEndian(getPacketHeadBytes())); }

int32_t IPacket::getUserIdInt() const { return static_cast<int32_t>(LittleEndian(getUserIdBytes())); }

Vec2 UdpPacket::getMoveDataVector2() const {
    // Needs 38 + 8 = 46 bytes.
    if (packet.size() < HeaderBytes + 2 * FloatBytes) return {};
    const auto read = [this](size_t start) {
        // Reinterprets the bits, with no numeric conversion: 00 00 80 3F reads as 1.0.
        return std::bit_cast<float>(LittleEndian(std::string_view(packet).substr(start, FloatBytes)));
    };
    return {read(HeaderBytes), read(HeaderBytes + FloatBytes)};
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const char c : text) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte < 0x80)
            ascii += c;
        else if (byte >= 0xc0)  // the first byte of a character; the bytes that continue it go
            ascii += '?';
    }
    return ascii;
}

}  // namespace KyrEvent::Packets
