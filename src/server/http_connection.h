#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <string>

namespace server {

class HttpServer;

/// Serves one client's connection from `socket`, under TLS when `server` has it; a `refused` one is answered 503.
void StartConnection(HttpServer& server, boost::asio::ip::tcp::socket socket, std::string address, bool refused);

}  // namespace server
