/*
 * Gives the game a local backend when its endpoints name no main address. In the Prepare phase it
 * reads the seed data, starts the server, and writes the server's address and ports into the
 * endpoints. The server is held outside the phase's function, so it goes on running after the
 * phase ends.
 */
#include "engine/base/date_time.h"
#include "engine/scene/application.h"
#include "engine/scene/phase.h"
#include "platform/network/endpoints.h"
#include "platform/storage/config.h"
#include "platform/storage/data_folder.h"
#include "server/local_backend.h"

namespace {

PerRun<std::optional<server::LocalBackend>> backend;

// The last content folder with the file wins, so an overlay replaces the shipped seed; with none,
// the name is taken relative to the working directory.
std::filesystem::path FindSeedFile() {
    std::filesystem::path found = "server.yaml";
    for (const std::filesystem::path& folder : Application::Options().contentFolders)
        if (exists(folder / "server.yaml")) found = folder / "server.yaml";
    return found;
}

// A game that was given no address gets a backend of its own, on free loopback ports.
ON_PHASE(Prepare) {
    platform::Endpoints& endpoints = platform::Endpoints::Current();
    if (!endpoints.mainUrl.empty()) return;

    const server::BackendOptions options{.dataFolder = platform::DataFolder::Root() / "server",
                                         .seed = server::ReadSeed(FindSeedFile()),
                                         .gameId = platform::Config::Get("gameId"),
                                         .applicationKey = platform::Config::Get("realtimeApplicationKey"),
                                         .now = [] { return WallClock::World().ToUnixSeconds(); },
                                         // A seed gives the same run, names of new players included.
                                         .drawSeed = Application::Options().seed};
    // The ports are read from the started server, so the endpoints can be filled in only after
    // this.
    const server::LocalBackend& started = backend->emplace(options);
    endpoints.UseOneHost(started.Url());
    endpoints.realtimeHost = options.realtimeHost;
    endpoints.realtimeTcpPort = started.TcpPort();
    endpoints.realtimeUdpPort = started.UdpPort();
}

}  // namespace
