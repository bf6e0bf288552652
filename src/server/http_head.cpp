/*
 * Turns the text of an HTTP/1 request head into a RequestHead, or into nothing when it cannot be
 * used. ParseHead splits the request line at its spaces, passes the path and the query through
 * percent-decoding, then walks the headers and keeps the few it knows by name. Splitting comes
 * before decoding, so an escaped separator such as %26 or %3F stays part of the data. No state
 * outlives a call.
 */
#include "server/http_head.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "engine/base/text.h"

namespace server {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An escape counts only when two hex digits follow: "%41" gives 4 * 16 + 1 = 65, an 'A', while
// "%4" or "%zz" is copied as it stands. ParseHead leaves `plusIsSpace` off for the path, where a
// plus stays a plus.
std::string Decode(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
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

// The first of several pairs with one name wins, since emplace leaves an existing key alone:
// "a=1&a=2" gives a the value 1. A name without '=' gets an empty value.
void ReadQuery(std::string_view query, std::map<std::string, std::string>& into) {
    while (!query.empty()) {
        const size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        const size_t equals = pair.find('=');
        if (!pair.empty())
            into.emplace(Decode(pair.substr(0, equals), true),
                         equals == std::string_view::npos ? "" : Decode(pair.substr(equals + 1), true));
        query.remove_prefix(std::min(end + 1, query.size()));
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for most negative values, which a byte above 127 becomes
               // where char is signed.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<RequestHead> ParseHead(std::string_view text) {
    const size_t lineEnd = text.find("\r\n");
    const std::string_view line = text.substr(0, lineEnd);
    // The target is all that lies between the first and the last space, so the line needs two;
    // further spaces stay in the target.
    const size_t first = line.find(' '), last = line.rfind(' ');
    if (first == std::string_view::npos || first == last || !line.substr(last + 1).starts_with("HTTP/1."))
        return std::nullopt;
    RequestHead head;
    head.request.method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, last - first - 1);
    const size_t question = target.find('?');
    head.request.path = Decode(target.substr(0, question), false);
    if (question != std::string_view::npos) ReadQuery(target.substr(question + 1), head.request.query);

    for (std::string_view rest = lineEnd == std::string_view::npos ? "" : text.substr(lineEnd + 2); !rest.empty();) {
        const size_t end = std::min(rest.find("\r\n"), rest.size());
        const std::string_view header = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 2, rest.size()));
        const size_t colon = header.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = header.substr(0, colon), value = Trim(header.substr(colon + 1));
        if (SameName(name, "Authorization")) head.request.authorization = value;
        if (SameName(name, "GameId")) head.request.gameId = value;
        if (SameName(name, "Transfer-Encoding")) head.chunked = true;
        if (SameName(name, "Content-Type")) head.multipart = value.starts_with("multipart/form-data");
        if (SameName(name, "Expect")) head.expectsContinue = SameName(value, "100-continue");
        if (SameName(name, "Content-Length")) {
            const auto length = ParseInt(std::string(value));
            // A missing header leaves the length empty; one that does not parse, or is negative,
            // rejects the whole head.
            if (!length || *length < 0) return std::nullopt;
            head.contentLength = static_cast<size_t>(*length);
        }
    }
    return head;
}

}  // namespace server
