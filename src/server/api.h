#pragma once

#include <map>
#include <string>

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
};

/// The error envelope that the game expects with any status from 400 up.
Reply ErrorReply(int status, const std::string& message);

/// Checks who is calling and runs the operation that a request names.
class Api {
public:
    Api(Store& store, std::string gameId);
    Reply Handle(const Request& request) const;

private:
    Reply Dispatch(const Request& request) const;

    Store& store;
    std::string gameId;
};

}  // namespace server
