#include "fuzz/fuzz_target.h"
#include "server/realtime/frame.h"

// The first byte sets the size of the reads; the frames that come out must be the stream's own bytes, in order, and
// none past the limit.
FUZZ_TARGET(realtime_frames) {
    if (input.empty()) return;
    const size_t readSize = static_cast<uint8_t>(input.front()) + 1u;
    input.remove_prefix(1);

    server::FrameSplitter splitter;
    size_t next = 0;
    const auto check = [&](const std::vector<server::Frame>& frames) {
        for (const server::Frame& frame : frames) {
            const std::string bytes = frame.Encode();
            if (bytes.size() > server::Frame::MaxSize) std::abort();
            next = input.find(bytes, next);
            if (next == std::string_view::npos) std::abort();
            next += bytes.size();
        }
    };
    for (size_t start = 0; start < input.size(); start += readSize) check(splitter.Feed(input.substr(start, readSize)));
    check(splitter.Flush());
}
