#include <fmt/format.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_target.h"
#include "server/request_target.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

/// Every byte but letters and digits as %XX, which reads back the same in a path and in a query.
std::string Encode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace

// Any target gives a path and a query; written again as a plain client would send them, they read back the same.
FUZZ_TARGET(request_target) {
    server::Request request;
    server::ReadTarget(input, request);
    std::string target = Encode(request.path);
    char separator = '?';
    for (const auto& [name, value] : request.query) {
        target += separator + Encode(name) + "=" + Encode(value);
        separator = '&';
    }
    server::Request again;
    server::ReadTarget(target, again);
    Require(again.path == request.path && again.query == request.query);
}
