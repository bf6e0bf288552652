/*
 * Runs the backend as a process of its own until SIGINT or SIGTERM. Describe ties the command line
 * to an Arguments, ReadOptions joins that with config.yaml into BackendOptions, and
 * ServeUntilStopped builds the backend, waits for a signal and drains it. Failures travel as
 * exceptions to main, which prints one line to standard error and exits with a failure code. When
 * a listener cannot take its address, main first adds which option, setting or variable chose it,
 * so Arguments has to outlive the options made from it.
 */
#include <sys/resource.h>

#include <fmt/ranges.h>
#include <CLI/CLI.hpp>
#include <csignal>

#include "apps/common/folders.h"
#include "engine/base/date_time.h"
#include "engine/base/text.h"
#include "engine/base/version.h"
#include "engine/data/settings.h"
#include "engine/data/yaml.h"
#include "server/listen_failure.h"
#include "server/local_backend.h"

namespace {

namespace fs = std::filesystem;

// Serves twice: in the default of --listen, and in ReadEndpoint for a host given without a port.
constexpr int DefaultPort = 8420;

/// What the command line says.
struct Arguments {
    std::string listen = fmt::format("127.0.0.1:{}", DefaultPort);
    fs::path data = DefaultDataFolder();
    fs::path content = ShippedContentFolder();
    // Left empty, the seed means server.yaml in the content folder.
    fs::path seed, certificate, privateKey;
    std::string accessLog = "-";
    server::ConnectionLimits connections = server::SharedConnections;
    server::SignUpAllowance signUps = server::SharedSignUps;
    server::RealtimeLimits realtime = server::SharedRealtimeLimits;
    // The command line fills a plain int, so the greeting time is kept here in whole seconds and
    // ReadOptions turns it back into a duration. The greeting inside `realtime` is not read, so a
    // change there has no effect.
    int realtimeGreetingSeconds = static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(server::SharedRealtimeLimits.greeting).count());
    int drainSeconds = 10;
};

// The options keep references into `arguments`, which must therefore stay in place until the
// command line is parsed.
void Describe(CLI::App& program, Arguments& arguments) {
    program.set_version_flag("--version", ProgramVersion());
    program.add_option("--listen", arguments.listen, "HOST or HOST:PORT; port 0 takes a free one")
        ->capture_default_str();
    program.add_option("--data", arguments.data, "The folder whose server/ holds the database");
    program.add_option("--content", arguments.content, "The folder of config.yaml and server.yaml");
    program.add_option("--seed", arguments.seed, "A seed file in place of server.yaml");
    auto* certificate = program.add_option("--cert", arguments.certificate, "A PEM certificate, for HTTPS");
    auto* key = program.add_option("--key", arguments.privateKey, "The certificate's PEM key");
    // Each needs the other, so giving one alone is refused while parsing.
    certificate->needs(key);
    key->needs(certificate);
    program.add_option("--access-log", arguments.accessLog, "A file for one line per request, - for standard output")
        ->capture_default_str();

    server::ConnectionLimits& limits = arguments.connections;
    // For limits that must be at least 1. Options where 0 has a meaning of its own, such as
    // --io-threads and --sign-ups, are written out below with a check that lets it through.
    const auto limit = [&program](const char* name, int& value, const char* description) {
        program.add_option(name, value, description)->capture_default_str()->check(CLI::PositiveNumber);
    };
    limit("--max-connections", limits.total,
          "Connections held at once; past them a newcomer takes the place of the one whose answer has lain untaken "
          "longest, or else of the one idle longest, or is answered 503");
    limit("--per-address", limits.perAddress, "Connections held at once from one address (an IPv6 /64)");
    limit("--head-seconds", limits.headSeconds, "A request's head must arrive whole within this");
    limit("--body-rate", limits.bodyBytesPerSecond, "Bytes a second that a body must at least arrive at");
    limit("--held-mib", limits.heldMiB,
          "MiB of bodies and answers held at once, in the kernel's buffers too; past it a request is answered 503");
    limit("--idle-seconds", limits.idleSeconds, "A kept connection waits this long for its next request");
    limit("--write-seconds", limits.writeSeconds,
          "A connection whose client takes none of its answer this long is reset");
    program
        .add_option("--io-threads", limits.ioThreads, "Threads that move bytes; 0: one for every two processor threads")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    limit("--workers", limits.workers, "Threads that run the operations");
    program.add_option("--sign-ups", arguments.signUps.burst, "New accounts one address may make at once; 0: no limit")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    program
        .add_option("--sign-up-seconds", arguments.signUps.everySeconds,
                    "One address earns one more account this often")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    limit("--realtime-links", arguments.realtime.total,
          "Realtime links held at once; past them a newcomer takes the place of one that never greeted, or else of the "
          "one quiet longest, from the address that holds the most");
    limit("--realtime-per-address", arguments.realtime.perAddress,
          "Realtime links held at once from one address; past them likewise among the address's own");
    limit("--realtime-greeting-seconds", arguments.realtimeGreetingSeconds,
          "A realtime link that has not greeted this long after connecting is closed");
    limit("--drain-seconds", arguments.drainSeconds, "On SIGTERM or SIGINT, requests in flight get this long");
}

server::HttpEndpoint ReadEndpoint(const Arguments& arguments) {
    const size_t colon = arguments.listen.rfind(':');
    const int port =
        colon == std::string::npos ? DefaultPort : ParseInt(arguments.listen.substr(colon + 1)).value_or(-1);
    // A port that is no number has become -1 and is refused here together with those above 65535.
    if (port < 0 || port > UINT16_MAX) throw std::runtime_error("--listen takes HOST or HOST:PORT");
    // Without a colon the position is npos, and substr then returns the whole text as the host.
    return {arguments.listen.substr(0, colon), port, arguments.certificate, arguments.privateKey};
}

server::BackendOptions ReadOptions(const Arguments& arguments) {
    // Read once, and each setting below is looked up in it by ReadSetting.
    const Value configuration = ReadYamlFile(arguments.content / "config.yaml");
    const auto setting = [&configuration](std::string_view name) { return ReadSetting(configuration, name); };
    // The access log is not set here; main adds it afterwards.
    return {.dataFolder = arguments.data / "server",
            .seed = server::ReadSeed(arguments.seed.empty() ? arguments.content / "server.yaml" : arguments.seed),
            .gameId = setting("gameId"),
            .applicationKey = setting("realtimeApplicationKey"),
            .now = [] { return WallClock::World().ToUnixSeconds(); },
            .http = ReadEndpoint(arguments),
            .connections = arguments.connections,
            .signUps = arguments.signUps,
            .realtimeHost = setting("realtimeHost"),
            .tcpPort = Value(setting("realtimeTcpPort")).AsInt(),
            .udpPort = Value(setting("realtimeUdpPort")).AsInt(),
            .realtimeLimits = {arguments.realtime.total, arguments.realtime.perAddress,
                               std::chrono::seconds(arguments.realtimeGreetingSeconds)}};
}

/// Connections are descriptors: the backend holds as many as the system lets it.
void AllowAllDescriptors() {
    rlimit descriptors{};
    // Raising the soft limit to the hard one needs no privilege. If either call fails, the backend
    // goes on with the limit it was started with.
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0) return;
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

std::FILE* OpenAccessLog(const std::string& path) {
    // Opened for appending, so a restart keeps the earlier lines.
    std::FILE* file = path == "-" ? stdout : std::fopen(path.c_str(), "a");
    if (!file) throw std::runtime_error(fmt::format("cannot write the access log {}", path));
    // Line by line, so that one who follows the log sees each request as it is answered.
    std::setvbuf(file, nullptr, _IOLBF, 1 << 14);
    return file;
}

void ServeUntilStopped(server::BackendOptions options, std::chrono::seconds drain) {
    // Blocked before the listeners' threads start, so that only this thread hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that starts them. sigwait also needs its signals
    // blocked: SIGTERM would otherwise end the process at once, without the drain. One that
    // arrives during the start stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that goes away while its answer is written under TLS must not end the backend.
    std::signal(SIGPIPE, SIG_IGN);

    AllowAllDescriptors();
    server::LocalBackend backend(std::move(options));
    // The address and ports are asked of the backend rather than taken from the options, because
    // port 0 lets the system choose one.
    fmt::print("Listening on {} (realtime: TCP {}, UDP {})\n", backend.Url(), backend.TcpPort(), backend.UdpPort());
    // Output to a pipe or a file is normally held back in a buffer, so whoever waits for this line
    // might not see it while the backend runs.
    std::fflush(stdout);
    int received = 0;
    // The thread sleeps here for the whole life of the backend, which works in its own threads.
    sigwait(&stopSignals, &received);
    backend.Drain(drain);
}

/// The option, or the settings and environment variables, that chose the address that a listener could not take.
std::string ChosenBy(server::ListenFailure::Socket socket, const Arguments& arguments) {
    // The HTTP address comes from a single option. A realtime address is made of two settings,
    // host and port, which may have different sources.
    if (socket == server::ListenFailure::Socket::Http) return "--listen";
    const char* port = socket == server::ListenFailure::Socket::RealtimeTcp ? "realtimeTcpPort" : "realtimeUdpPort";
    std::vector<std::string> variables, written;
    for (const std::string_view setting : {std::string_view("realtimeHost"), std::string_view(port)}) {
        std::string variable = SettingVariable(setting);
        // A setting whose variable is present is put down to that variable, any other to
        // config.yaml. With neither variable present, a failed TCP listener gives `realtimeHost
        // and realtimeTcpPort in` and the path of that file.
        if (std::getenv(variable.c_str()))
            variables.push_back(std::move(variable));
        else
            written.emplace_back(setting);
    }
    // The settings from the file share one entry, placed after any variables, so that the path is
    // named once.
    if (!written.empty())
        variables.push_back(
            fmt::format("{} in {}", fmt::join(written, " and "), (arguments.content / "config.yaml").string()));
    return fmt::format("{}", fmt::join(variables, " and "));
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App program("The backend of Ashfall, for games started with --server");
    Arguments arguments;
    Describe(program, arguments);
    CLI11_PARSE(program, argc, argv);
    server::BackendOptions options = ReadOptions(arguments);
    // Opened after ReadOptions, so that a configuration that cannot be read ends the program
    // before a log file is created.
    options.accessLog = OpenAccessLog(arguments.accessLog);
    try {
        // The options are moved away here, which is why the handler below works from `arguments`.
        ServeUntilStopped(std::move(options), std::chrono::seconds(arguments.drainSeconds));
    } catch (const server::ListenFailure& failure) {
        // Thrown inside the function's own try block, so it ends in the last handler and is
        // printed like other failures.
        throw std::runtime_error(fmt::format("{} (set by {})", failure.what(), ChosenBy(failure.socket, arguments)));
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "ashfall-server: {}\n", error.what());
    return EXIT_FAILURE;
}
