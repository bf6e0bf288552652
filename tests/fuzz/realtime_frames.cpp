#include "fuzz/fuzz_target.h"
#include "server/realtime/frame.h"

// The first byte sets the size of the reads; the frames that come out must be the stream's own bytes, in order.
FUZZ_TARGET(realtime_frames) {
    if (input.empty()) return;
    const size_t readSize = static_cast<uint8_t>(input.front()) + 1u;
    input.remove_prefix(1);

    server::FrameSplitter splitter;
    std::string rebuilt;
    for (size_t start = 0; start < input.size(); start += readSize)
        for (const server::Frame& frame : splitter.Feed(input.substr(start, readSize))) rebuilt += frame.Encode();
    if (!input.starts_with(rebuilt)) std::abort();
}
