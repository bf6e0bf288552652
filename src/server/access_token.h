#pragma once

#include <cstddef>

namespace server {

/// An access token is this many random bytes, written in lower-case hexadecimal.
constexpr size_t AccessTokenBytes = 32;

}  // namespace server
