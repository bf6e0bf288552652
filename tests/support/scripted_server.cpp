/*
 * Listens on a loopback port and answers each connection once, on a thread of its own. The
 * constructor has the socket listening and the URL filled in before that thread starts, so a
 * client can connect as soon as it returns. Connections are taken one at a time: read, record, ask
 * the script, send.
 */
#include "support/scripted_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Without a Content-Length the blank line ends the request. With one of 5 and the blank line found
// at offset 40, it takes 40 + 4 + 5 = 49 bytes.
bool IsComplete(const std::string& request) {
    constexpr std::string_view LengthHeader = "Content-Length: ";
    const size_t headersEnd = request.find("\r\n\r\n"), length = request.find(LengthHeader);
    if (headersEnd == std::string::npos) return false;
    return length == std::string::npos ||
           request.size() >= headersEnd + 4 + std::stoul(request.substr(length + LengthHeader.size()));
}

std::string ReadRequest(int connection) {
    std::string request;
    std::array<char, 4096> block{};
    for (ssize_t size = 0; !IsComplete(request) && (size = read(connection, block.data(), block.size())) > 0;)
        request.append(block.data(), size);
    return request;
}

}  // namespace

ScriptedServer::ScriptedServer(Script script) : script(std::move(script)), listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays zero, so the system picks a free one, which getsockname writes back here.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) || listen(listener, 16) || getsockname(listener, generic, &size))
        throw std::runtime_error("cannot listen");
    url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    thread = std::thread([this] { Serve(); });
}

ScriptedServer::~ScriptedServer() {
    // Wakes the thread out of accept, which ends its loop. The descriptor is closed only after the
    // join, since the thread uses it until then.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string ScriptedServer::Http(int status, const std::string& body) {
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

std::vector<std::string> ScriptedServer::Requests() {
    const std::lock_guard lock(mutex);
    return requests;
}

void ScriptedServer::Serve() {
    std::vector<int> silent;
    for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        const std::string request = ReadRequest(connection);
        // Held until the answer is sent, so the script must not call Requests(), which waits for
        // the same mutex.
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        const std::string answer = script(request);
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        if (answer.empty())
            silent.push_back(connection);
        else
            close(connection);
    }
    for (const int connection : silent) close(connection);
}
