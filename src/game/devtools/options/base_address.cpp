/*
 * Decides whether a text is a plain http or https base address: a host, an optional port and an
 * optional path. The address is cut into those parts, and each is held to its own short list of
 * characters, so user names, queries and fragments are refused.
 */
#include <cctype>
#include <charconv>

#include "game/devtools/options/debug_panel_options.h"

namespace {

// The cast matters: std::isalnum is undefined for negative values, which a plain char can hold.
bool IsHostCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }

bool IsPathCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~/").find(c) != std::string_view::npos;
}

// The whole text must be one number from 1 to 65535. "8080" passes; an empty text, "80a", "0" and
// "65536" fail, and a number too large for int32_t fails through the error code.
bool IsPort(std::string_view digits) {
    int32_t port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    return error == std::errc() && end == digits.data() + digits.size() && port > 0 && port <= 65535;
}

}  // namespace

bool IsWellFormedBaseAddress(std::string_view text) {
    std::string_view rest;
    if (text.starts_with("https://")) {
        rest = text.substr(8);
    } else if (text.starts_with("http://")) {
        rest = text.substr(7);
    } else {
        return false;
    }
    // Without a slash, find gives npos and min turns it into the length, so all of rest is the
    // authority and the path is empty. "host:8080/api" splits at 9 into "host:8080" and "/api".
    const size_t pathStart = std::min(rest.find('/'), rest.size());
    std::string_view authority = rest.substr(0, pathStart);
    const std::string_view path = rest.substr(pathStart);
    // Splits at the first colon, so a second one lands in the port text and IsPort refuses it.
    if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
        if (!IsPort(authority.substr(colon + 1))) return false;
        authority = authority.substr(0, colon);
    }
    if (authority.empty() || authority.front() == '.' || authority.front() == '-') return false;
    return std::ranges::all_of(authority, IsHostCharacter) && std::ranges::all_of(path, IsPathCharacter);
}
