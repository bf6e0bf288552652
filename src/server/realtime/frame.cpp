#include "server/realtime/frame.h"

namespace server {
namespace {

constexpr size_t MaxFrameBytes = 16384;

uint32_t ReadLittleEndian(std::string_view bytes) {
    uint32_t number = 0;
    for (size_t i = 0; i < bytes.size(); ++i) number |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return number;
}

void AppendLittleEndian(std::string& bytes, uint32_t number, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
}

bool IsUnfinishedJson(std::string_view text) {
    if (!text.starts_with('{')) return false;
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            quoted = !quoted;
        else if (!quoted)
            depth += (text[i] == '{') - (text[i] == '}');
    }
    return depth > 0;
}

/// The size of the first frame, or 0 while it is still arriving.
size_t FirstFrameSize(std::string_view stream) {
    if (stream.size() < Frame::HeaderSize) return 0;
    // Text never holds a zero byte and the second byte of every head is zero, so the next frame shows itself.
    const size_t zero = stream.find('\0', Frame::HeaderSize + 1);
    if (zero != std::string_view::npos) return zero - 1;

    const bool endsInHalfAHead = stream.size() > Frame::HeaderSize &&
                                 static_cast<uint8_t>(stream.back()) <= static_cast<uint8_t>(FrameHead::LogEvent);
    if (endsInHalfAHead) return stream.size() - 1;

    const std::string_view payload = stream.substr(Frame::HeaderSize);
    const bool isLogEvent = FrameHead(ReadLittleEndian(stream.substr(0, 2))) == FrameHead::LogEvent;
    return (isLogEvent && payload.empty()) || IsUnfinishedJson(payload) ? 0 : stream.size();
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
    while (const size_t size = FirstFrameSize(pending)) {
        frames.push_back(Frame::Decode(std::string_view(pending).substr(0, size)).value());
        pending.erase(0, size);
    }
    return frames;
}

bool FrameSplitter::IsOverrun() const { return pending.size() > MaxFrameBytes; }

}  // namespace server
