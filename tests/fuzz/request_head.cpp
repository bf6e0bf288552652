#include <fmt/format.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_target.h"
#include "server/http_head.h"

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

/// The head that a well-behaved client sends for what `head` holds.
std::string Write(const server::RequestHead& head) {
    const server::Request& request = head.request;
    std::string text = request.method + " " + Encode(request.path);
    char separator = '?';
    for (const auto& [name, value] : request.query) {
        text += separator + Encode(name) + "=" + Encode(value);
        separator = '&';
    }
    text += " HTTP/1.1\r\n";
    if (!request.authorization.empty()) text += "Authorization: " + request.authorization + "\r\n";
    if (!request.gameId.empty()) text += "GameId: " + request.gameId + "\r\n";
    if (head.contentLength) text += fmt::format("Content-Length: {}\r\n", *head.contentLength);
    if (head.chunked) text += "Transfer-Encoding: chunked\r\n";
    if (head.multipart) text += "Content-Type: multipart/form-data; boundary=x\r\n";
    if (head.expectsContinue) text += "Expect: 100-continue\r\n";
    return text;
}

}  // namespace

// The bytes up to a client's first blank line, as the listener hands them over, or all of them when there is none,
// give a refusal or a head; a head written again as a plain client would send it reads back the same.
FUZZ_TARGET(request_head) {
    const size_t blank = input.find("\r\n\r\n");
    const auto head = server::ParseHead(blank == std::string_view::npos ? input : input.substr(0, blank + 2));
    if (!head) return;
    const server::Request& request = head->request;
    Require(request.method.find(' ') == std::string::npos && request.method.find("\r\n") == std::string::npos);
    Require(request.authorization.find("\r\n") == std::string::npos &&
            request.gameId.find("\r\n") == std::string::npos);

    const auto again = server::ParseHead(Write(*head));
    Require(again.has_value());
    Require(again->request.method == request.method && again->request.path == request.path &&
            again->request.query == request.query && again->request.authorization == request.authorization &&
            again->request.gameId == request.gameId && again->contentLength == head->contentLength &&
            again->chunked == head->chunked && again->multipart == head->multipart &&
            again->expectsContinue == head->expectsContinue);
}
