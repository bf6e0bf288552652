#pragma once

#include <cstdint>
#include <string>

#include "engine/base/vector.h"

/// The frames of the realtime link: head, user id and key in 38 little-endian bytes, then ASCII text.
namespace KyrEvent::Packets {

inline constexpr size_t HeadBytes = 2;
inline constexpr size_t UserIdBytes = 4;
inline constexpr size_t SecureKeyBytes = 32;
inline constexpr size_t HeaderBytes = HeadBytes + UserIdBytes + SecureKeyBytes;

/// What a frame on the TCP link means.
enum class TcpPacketHeads : int16_t {
    Connection = 1,
    ErrorTcpAuth = 2,
    SecureKeyCreated = 3,
    SceneEvent = 4,
    StartGame = 5,
    EndGame = 6,
    JoinScene = 7,
    LeaveScene = 8,
    LogEvent = 9,
};

/// What a datagram means.
enum class UdpPacketHeads : int16_t { RegisterUdpSocket = 1, ShootEvent = 2 };

/// The fields of one received frame; each throws when the frame is too short to hold its field, except the key.
class IPacket {
public:
    virtual ~IPacket() = default;

    std::string getPacketHeadBytes() const;
    std::string getUserIdBytes() const;
    /// Up to 32 bytes: fewer when the frame is shorter.
    std::string getSecureKeyBytes() const;
    int16_t getPacketHeadInt() const;
    int32_t getUserIdInt() const;
    std::string getSecureKeyString() const { return getSecureKeyBytes(); }

    /// The bytes of one read.
    std::string packet;

protected:
    explicit IPacket(std::string bytes) : packet(std::move(bytes)) {}
};

/// One read from the TCP link.
class TcpPacket : public IPacket {
public:
    explicit TcpPacket(std::string bytes) : IPacket(std::move(bytes)) {}
};

/// One datagram.
class UdpPacket : public IPacket {
public:
    explicit UdpPacket(std::string bytes = {}) : IPacket(std::move(bytes)) {}
    /// Two floats after the header; (0, 0) when the datagram is too short.
    Vec2 getMoveDataVector2() const;
};

/// Text as ASCII, each other character as "?".
std::string ToAscii(std::string_view text);

}  // namespace KyrEvent::Packets
