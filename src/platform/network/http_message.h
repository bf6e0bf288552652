#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// A GET, or a POST when it has a body. Plain HTTP reaches loopback only.
struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;
    float limitSeconds = 10;
    size_t maxAnswerBytes = 8 << 20;
};

/// How a request ended.
struct HttpAnswer {
    static HttpAnswer Failure(std::string reason) { return {0, {}, std::move(reason)}; }

    /// A complete answer came, whatever its status.
    bool Arrived() const { return status != 0; }
    bool Succeeded() const { return status >= 200 && status < 300; }

    int32_t status = 0;
    std::string body, failure;
};

}  // namespace platform
