/*
 * Splits a request target into its path and its query's names and values, decoding each piece only
 * after the split, so that an escaped separator stays part of its piece.
 */
#include "server/request_target.h"

#include <algorithm>

namespace server {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Decode(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        // Both digits must lie within the text, so a '%' with fewer than two characters after it
        // is copied as it is. A bad first digit makes `low` -1 too, so testing `low` covers both:
        // "%41" gives 4 * 16 + 1 = 65, 'A', while "%4g" stays whole.
        const int high = at + 2 < text.size() ? HexDigit(text[at + 1]) : -1;
        const int low = high < 0 ? -1 : HexDigit(text[at + 2]);
        if (text[at] == '%' && low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            decoded += plusIsSpace && text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

}  // namespace

void ReadTarget(std::string_view target, Request& request) {
    const size_t question = target.find('?');
    request.path = Decode(target.substr(0, question), false);
    request.query.clear();
    if (question == std::string_view::npos) return;
    // "a=1&&b" gives a = "1" and b = "", and the empty pair between them is skipped. Only the
    // first '=' divides a pair, so "a=b=c" gives a the value "b=c".
    for (std::string_view query = target.substr(question + 1); !query.empty();) {
        const size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        const size_t equals = pair.find('=');
        if (!pair.empty())
            request.query.emplace(Decode(pair.substr(0, equals), true),
                                  equals == std::string_view::npos ? "" : Decode(pair.substr(equals + 1), true));
        // Drops the pair and its '&'; the last pair has none, so the length is capped at what is
        // left.
        query.remove_prefix(std::min(end + 1, query.size()));
    }
}

}  // namespace server
