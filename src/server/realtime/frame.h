#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// What a frame on the TCP link means.
enum class FrameHead : uint16_t {
    Connection = 1,
    ErrorTcpAuth = 2,
    SecureKeyCreated = 3,
    StartGame = 5,
    EndGame = 6,
    JoinScene = 7,
    LeaveScene = 8,
    LogEvent = 9,
};

/// A realtime frame: head, user id and key in 38 little-endian bytes, then text.
struct Frame {
    static constexpr size_t KeySize = 32;
    static constexpr size_t HeaderSize = 6 + KeySize;
    /// The most text that one frame may carry; a longer frame is dropped whole.
    static constexpr size_t MaxPayloadSize = 16384;
    static constexpr size_t MaxSize = HeaderSize + MaxPayloadSize;

    /// None when the bytes are shorter than a header.
    static std::optional<Frame> Decode(std::string_view bytes);
    std::string Encode() const;

    FrameHead head{};
    int32_t userId = 0;
    std::string key, payload;
};

/// Cuts a TCP stream into frames, which carry neither length nor terminator: a frame ends where the next one's head
/// shows, or where its text is plainly whole (a JSON object that closes, a greeting's token at its full length). One
/// that could still grow waits for the next read, or for `Flush`.
class FrameSplitter {
public:
    /// Returns the frames that the bytes of one read complete.
    std::vector<Frame> Feed(std::string_view bytes);
    /// The stream ends in a frame that shows no end of its own, a greeting or text that is no JSON object, so that
    /// only a pause of its sender can tell that it is whole. A JSON object still open waits for its rest however late.
    bool NeedsPatience() const;
    /// The peer has paused or finished: returns what waits as it stands.
    std::vector<Frame> Flush();

private:
    std::string pending;
    /// The pending bytes are the end of a frame past the limit, which goes until the next head shows.
    bool dropping = false;
};

}  // namespace server
