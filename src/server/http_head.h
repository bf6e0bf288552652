#pragma once

#include <optional>
#include <string_view>

#include "server/api.h"

namespace server {

/// A request's head, as far as the backend reads it.
struct RequestHead {
    Request request;
    std::optional<size_t> contentLength;
    bool chunked = false, multipart = false, expectsContinue = false;
};

/// Reads the request line and the headers after it in `text`, which the listener cuts after the line break before the
/// blank line; none when the request line is not HTTP/1 or the body's length is unreadable.
std::optional<RequestHead> ParseHead(std::string_view text);

}  // namespace server
