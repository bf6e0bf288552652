#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A loopback server that sends whatever bytes a test wants, sound HTTP or not.
class ScriptedServer {
public:
    /// Runs on the server's thread; an empty answer leaves the connection open and silent.
    using Script = std::function<std::string(const std::string& request)>;

    explicit ScriptedServer(Script script);
    ~ScriptedServer();

    static std::string Http(int status, const std::string& body);
    const std::string& Url() const { return url; }
    std::vector<std::string> Requests();

private:
    void Serve();

    Script script;
    int listener;
    std::string url;
    std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;
};
