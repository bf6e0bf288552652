#include "server/http_listener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <optional>

#include "server/api.h"

namespace server {
namespace {

constexpr size_t MaxBodyBytes = 4 << 20;
constexpr size_t WorkerThreads = 4;

std::unique_ptr<httplib::Server> MakeServer(const HttpEndpoint& endpoint) {
    if (endpoint.certificate.empty()) return std::make_unique<httplib::Server>();
    auto secure = std::make_unique<httplib::SSLServer>(endpoint.certificate.c_str(), endpoint.privateKey.c_str());
    if (!secure->is_valid()) throw std::runtime_error("cannot use the certificate and its key");
    return secure;
}

Request Reduce(const httplib::Request& request, std::string body) {
    return {request.method,
            request.path,
            request.get_header_value("Authorization"),
            request.get_header_value("GameId"),
            std::move(body),
            {request.params.begin(), request.params.end()}};
}

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

/// The library's own limit misses chunked and compressed bodies, so the bytes are counted as they arrive.
std::optional<std::string> ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return std::nullopt;
    std::string body;
    const bool complete = read([&body](const char* bytes, size_t size) {
        body.append(bytes, size);
        return body.size() <= MaxBodyBytes;
    });
    return complete ? std::optional(std::move(body)) : std::nullopt;
}

void AddHandlers(httplib::Server& listener, const Api& api) {
    // Everything but a POST is answered before routing, which would read a body of any size.
    listener.set_pre_routing_handler([&api](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
        Send(api.Handle(Reduce(request, {})), response);
        return httplib::Server::HandlerResponse::Handled;
    });
    listener.Post(R"([\s\S]*)", [&api](const httplib::Request& request, httplib::Response& response,
                                       const httplib::ContentReader& read) {
        std::optional<std::string> body = ReadBody(request, read);
        Send(body ? api.Handle(Reduce(request, std::move(*body)))
                  : ErrorReply(400, "The body is unreadable or too large"),
             response);
    });
}

void Configure(httplib::Server& listener) {
    listener.new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
    listener.set_payload_max_length(MaxBodyBytes);
    listener.set_keep_alive_max_count(1);
    listener.set_tcp_nodelay(true);
    // The default also sets SO_REUSEPORT, which lets two backends share a port unnoticed.
    listener.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

int Bind(httplib::Server& listener, const HttpEndpoint& endpoint) {
    const int port = endpoint.port == 0                                    ? listener.bind_to_any_port(endpoint.host)
                     : listener.bind_to_port(endpoint.host, endpoint.port) ? endpoint.port
                                                                           : -1;
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", endpoint.host, endpoint.port));
    return port;
}

}  // namespace

HttpListener::HttpListener(const Api& api, const HttpEndpoint& endpoint) : listener(MakeServer(endpoint)) {
    Configure(*listener);
    AddHandlers(*listener, api);
    url = fmt::format("{}://{}:{}/", endpoint.certificate.empty() ? "http" : "https", endpoint.host,
                      Bind(*listener, endpoint));
    thread = std::thread([this] { listener->listen_after_bind(); });
    // A stop that comes before the listener runs would be lost.
    while (!listener->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    listener->stop();
    thread.join();
}

}  // namespace server
