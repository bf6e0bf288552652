#include <CLI/CLI.hpp>
#include <csignal>

#include "apps/common/folders.h"
#include "engine/base/date_time.h"
#include "engine/base/text.h"
#include "engine/base/version.h"
#include "engine/data/settings.h"
#include "engine/data/yaml.h"
#include "server/local_backend.h"

namespace {

namespace fs = std::filesystem;

constexpr int DefaultPort = 8420;

/// What the command line says.
struct Arguments {
    std::string listen = fmt::format("127.0.0.1:{}", DefaultPort);
    fs::path data = DefaultDataFolder();
    fs::path content = ShippedContentFolder();
    fs::path seed, certificate, privateKey;
};

void Describe(CLI::App& program, Arguments& arguments) {
    program.set_version_flag("--version", ProgramVersion());
    program.add_option("--listen", arguments.listen, "HOST or HOST:PORT; port 0 takes a free one")
        ->capture_default_str();
    program.add_option("--data", arguments.data, "The folder whose server/ holds the database");
    program.add_option("--content", arguments.content, "The folder of config.yaml and server.yaml");
    program.add_option("--seed", arguments.seed, "A seed file in place of server.yaml");
    auto* certificate = program.add_option("--cert", arguments.certificate, "A PEM certificate, for HTTPS");
    auto* key = program.add_option("--key", arguments.privateKey, "The certificate's PEM key");
    certificate->needs(key);
    key->needs(certificate);
}

server::HttpEndpoint ReadEndpoint(const Arguments& arguments) {
    const size_t colon = arguments.listen.rfind(':');
    const int port =
        colon == std::string::npos ? DefaultPort : ParseInt(arguments.listen.substr(colon + 1)).value_or(-1);
    if (port < 0 || port > UINT16_MAX) throw std::runtime_error("--listen takes HOST or HOST:PORT");
    return {arguments.listen.substr(0, colon), port, arguments.certificate, arguments.privateKey};
}

server::BackendOptions ReadOptions(const Arguments& arguments) {
    const Value configuration = ReadYamlFile(arguments.content / "config.yaml");
    const auto setting = [&configuration](std::string_view name) { return ReadSetting(configuration, name); };
    return {.dataFolder = arguments.data / "server",
            .seed = server::ReadSeed(arguments.seed.empty() ? arguments.content / "server.yaml" : arguments.seed),
            .gameId = setting("gameId"),
            .applicationKey = setting("realtimeApplicationKey"),
            .now = [] { return WallClock::World().ToUnixSeconds(); },
            .http = ReadEndpoint(arguments),
            .connections = server::SharedConnections,
            .signUps = server::SharedSignUps,
            .realtimeHost = setting("realtimeHost"),
            .tcpPort = Value(setting("realtimeTcpPort")).AsInt(),
            .udpPort = Value(setting("realtimeUdpPort")).AsInt()};
}

void ServeUntilStopped(const server::BackendOptions& options) {
    // Blocked before the listeners' threads start, so that only this thread hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that goes away while its answer is written under TLS must not end the backend.
    std::signal(SIGPIPE, SIG_IGN);

    const server::LocalBackend backend(options);
    fmt::print("Listening on {} (realtime: TCP {}, UDP {})\n", backend.Url(), backend.TcpPort(), backend.UdpPort());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App program("The backend of Ashfall, for games started with --server");
    Arguments arguments;
    Describe(program, arguments);
    CLI11_PARSE(program, argc, argv);
    ServeUntilStopped(ReadOptions(arguments));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "ashfall-server: {}\n", error.what());
    return EXIT_FAILURE;
}
