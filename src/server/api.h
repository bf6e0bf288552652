#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class Store;

/// An HTTP request, reduced to what the backend reads.
struct Request {
    std::string method, path, authorization, gameId, body;
    std::map<std::string, std::string> query;
    /// Where it came from, as the listener counts addresses.
    std::string address;
};

/// An HTTP answer.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    /// The account whose token the request gave; 0 for none.
    int64_t user = 0;
};

/// What a request's head earns on its own, before its body is read.
struct HeadVerdict {
    /// A refusal, such as for a token that is no one's, so that a body need not be read to be refused.
    std::optional<Reply> refusal;
    /// The account whose token the head gives; 0 for none.
    int64_t user = 0;
};

/// The error envelope that the game expects with any status from 400 up.
Reply ErrorReply(int status, const std::string& message);

/// Checks who is calling and runs the operation that a request names.
class Api {
public:
    Api(Store& store, std::string gameId);
    Reply Handle(const Request& request) const;
    HeadVerdict JudgeHead(const Request& request) const;
    /// The account whose token a request gives, as cheaply as that is found; 0 for none.
    int64_t AccountOf(const Request& request) const;

    /// The largest body that the route of `method` and `path` takes; none when there is no such route.
    static std::optional<size_t> BodyLimit(std::string_view method, std::string_view path);
    /// What an OPTIONS request for `path` is told, such as "GET, HEAD"; empty when no route has that path.
    static std::string MethodsOf(std::string_view path);

private:
    Reply Dispatch(const Request& request) const;

    Store& store;
    std::string gameId;
};

}  // namespace server
