#include "server/realtime/frame.h"

#include "server/access_token.h"

namespace server {
namespace {

uint32_t ReadLittleEndian(std::string_view bytes) {
    uint32_t number = 0;
    for (size_t i = 0; i < bytes.size(); ++i) number |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return number;
}

void AppendLittleEndian(std::string& bytes, uint32_t number, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
}

/// How far a text is from being one JSON object.
enum class JsonEnd { Closed, Open, Never };

/// Whether the text is a JSON object that closes at its last character, one that more bytes could still close, or
/// neither (it is no object, or it closed before its end).
JsonEnd EndOfJson(std::string_view text) {
    if (!text.starts_with('{')) return JsonEnd::Never;
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            quoted = !quoted;
        else if (!quoted && (depth += (text[i] == '{') - (text[i] == '}')) == 0)
            return i + 1 == text.size() ? JsonEnd::Closed : JsonEnd::Never;
    }
    return JsonEnd::Open;
}

/// Text that more bytes could still make an access token.
bool CouldGrowIntoAToken(std::string_view text) {
    return text.size() < 2 * AccessTokenBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool IsGreeting(std::string_view stream) {
    return FrameHead(ReadLittleEndian(stream.substr(0, 2))) == FrameHead::Connection;
}

/// The size of the first frame, or 0 while more bytes could still belong to it.
size_t FirstFrameSize(std::string_view stream) {
    if (stream.size() < Frame::HeaderSize) return 0;
    // Text never holds a zero byte and the second byte of every head is zero, so the next frame shows itself.
    const size_t zero = stream.find('\0', Frame::HeaderSize + 1);
    if (zero != std::string_view::npos) return zero - 1;

    // A last byte that could be the first of the next head is left to it.
    const bool endsInHalfAHead = stream.size() > Frame::HeaderSize &&
                                 static_cast<uint8_t>(stream.back()) <= static_cast<uint8_t>(FrameHead::LogEvent);
    const std::string_view text = stream.substr(Frame::HeaderSize, stream.size() - Frame::HeaderSize - endsInHalfAHead);
    const bool isWhole = IsGreeting(stream) ? !CouldGrowIntoAToken(text) : EndOfJson(text) == JsonEnd::Closed;
    return isWhole ? Frame::HeaderSize + text.size() : 0;
}

}  // namespace

std::optional<Frame> Frame::Decode(std::string_view bytes) {
    if (bytes.size() < HeaderSize) return std::nullopt;
    return Frame{FrameHead(ReadLittleEndian(bytes.substr(0, 2))),
                 static_cast<int32_t>(ReadLittleEndian(bytes.substr(2, 4))), std::string(bytes.substr(6, KeySize)),
                 std::string(bytes.substr(HeaderSize))};
}

std::string Frame::Encode() const {
    std::string bytes;
    AppendLittleEndian(bytes, static_cast<uint16_t>(head), 2);
    AppendLittleEndian(bytes, static_cast<uint32_t>(userId), 4);
    bytes += key;
    bytes.resize(HeaderSize, '0');
    return bytes + payload;
}

std::vector<Frame> FrameSplitter::Feed(std::string_view bytes) {
    pending += bytes;
    std::vector<Frame> frames;
    for (;;) {
        if (dropping) {
            const size_t zero = pending.find('\0', 1);
            if (zero == std::string::npos) {
                pending.erase(0, pending.size() - std::min<size_t>(1, pending.size()));
                return frames;
            }
            pending.erase(0, zero - 1);
            dropping = false;
        }
        const size_t size = FirstFrameSize(pending);
        if (size == 0) {
            // Past the limit and one byte that may begin the next head, the first frame is too long, wherever it ends.
            if (pending.size() <= Frame::MaxSize + 1) return frames;
            dropping = true;
            pending.erase(0, pending.size() - 1);
            continue;
        }
        if (size <= Frame::MaxSize) frames.push_back(Frame::Decode(std::string_view(pending).substr(0, size)).value());
        pending.erase(0, size);
    }
}

bool FrameSplitter::NeedsPatience() const {
    if (dropping || pending.size() < Frame::HeaderSize) return false;
    // What is left of a frame here is not whole; text that has begun and can never close as JSON shows no end.
    const std::string_view text = std::string_view(pending).substr(Frame::HeaderSize);
    return IsGreeting(pending) || (!text.empty() && EndOfJson(text) == JsonEnd::Never);
}

std::vector<Frame> FrameSplitter::Flush() {
    std::vector<Frame> frames;
    if (!dropping && pending.size() >= Frame::HeaderSize && pending.size() <= Frame::MaxSize)
        frames.push_back(Frame::Decode(pending).value());
    if (dropping || pending.size() >= Frame::HeaderSize) pending.clear();
    dropping = false;
    return frames;
}

}  // namespace server
