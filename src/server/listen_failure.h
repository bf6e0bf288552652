#pragma once

#include <stdexcept>
#include <string>

namespace server {

/// A listener that could not take its address; the message names the address, the port and the system's reason, and
/// `socket` says which of the backend's addresses it was, so that the program can name what chose it.
class ListenFailure : public std::runtime_error {
public:
    enum class Socket { Http, RealtimeTcp, RealtimeUdp };

    ListenFailure(Socket socket, const std::string& message) : std::runtime_error(message), socket(socket) {}

    Socket socket;
};

}  // namespace server
