#pragma once

#include <string>
#include <string_view>

/// The SHA-256 digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
/// The SHA-1 digest as 28 characters of Base64.
std::string Sha1Base64(std::string_view bytes);
/// Unguessable bytes, as two hexadecimal digits each; the game's seed has no say in them.
std::string SecureRandomHex(size_t byteCount);
/// Hyphenates the first 32 hexadecimal digits.
std::string GuidFromHex(std::string_view digits);
