#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

class Api;

/// Where the backend answers HTTP, or HTTPS when it has a certificate.
struct HttpEndpoint {
    std::string host = "127.0.0.1";
    /// 0 asks for a free port.
    int port = 0;
    std::filesystem::path certificate, privateKey;
};

/// Hands HTTP requests to the API, on threads of its own.
class HttpListener {
public:
    /// Throws when it cannot listen.
    HttpListener(const Api& api, const HttpEndpoint& endpoint);
    ~HttpListener();

    /// The base address, ending in a slash.
    const std::string& Url() const { return url; }

private:
    std::unique_ptr<httplib::Server> listener;
    std::string url;
    std::thread thread;
};

}  // namespace server
