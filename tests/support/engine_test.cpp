/*
 * Runs an `Application` inside a test, on a held clock and frames of fixed length, so that game
 * time moves with `Step`. Log lines are gathered from the first launch to the end of the last run,
 * and the destructor turns each error that `TakeError` did not remove into a failure.
 */
#include "support/engine_test.h"

#include "engine/data/asset_store.h"
#include "engine/data/content_files.h"
#include "engine/data/yaml.h"

EngineTest::EngineTest()
    : options{.contentFolders = {ShippedContentFolder()}, .dataFolder = dataFolder.Path(), .seed = 1, .bare = true},
      listener([this](Log::Level level, std::string_view line) {
          const std::scoped_lock lock(logMutex);
          logLines.emplace_back(line);
          if (level == Log::Level::Error) errors.emplace_back(line);
      }) {
    Log::ShowInTerminal(std::getenv("ASHFALL_VERBOSE") ? std::optional(Log::Level::Info) : std::nullopt);
    AssetStore::checksReleases = true;
    // Held before the launch, so that startup already reads this date.
    WallClock::Hold(DateTime::FromParts(2026, 3, 4, 9, 0, 0, DateTime::Kind::Utc));
    application = std::make_unique<Application>(options);
}

EngineTest::~EngineTest() {
    if (application) application->Quit();
    application.reset();
    WallClock::Release();
    // Read after the shutdown, so errors logged while quitting count as well.
    for (const std::string& error : errors) ADD_FAILURE() << "Error in the log: " << error;
}

void EngineTest::Relaunch() {
    if (application) application->Quit();
    KillAndRelaunch();
}

void EngineTest::KillAndRelaunch() {
    // Emptied first because `make_unique` would otherwise build the new application while the old
    // one still had the data folder.
    application.reset();
    application = std::make_unique<Application>(options);
}

void EngineTest::AddContent(std::string_view path, std::string_view yaml) {
    ContentFiles::Add(path, ReadYaml(yaml, Location::In(fmt::format("{}.yaml", path))));
}

void EngineTest::LoadScene(std::string_view yaml, std::string_view name) {
    AddContent(fmt::format("scenes/{}", name), yaml);
    Scenes::Load(name);
    Step();
}

void EngineTest::Step(int32_t frames) {
    for (int32_t frame = 0; frame < frames; ++frame) application->Step(1.0 / framesPerSecond);
}

void EngineTest::Wait(double seconds) { Step(RoundToInt(seconds * framesPerSecond)); }

bool EngineTest::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is asked before the first frame and again after the last: 30 seconds at 60
    // frames allow 1800 steps, and a limit of 0 allows one look.
    for (int32_t framesLeft = RoundToInt(limitSeconds * framesPerSecond); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

bool EngineTest::TakeError(std::string_view text) {
    const std::scoped_lock lock(logMutex);
    return std::erase_if(errors, [text](const std::string& error) { return Contains(error, text); }) > 0;
}

bool EngineTest::WasLogged(std::string_view text) {
    const std::scoped_lock lock(logMutex);
    return std::ranges::any_of(logLines, [text](const std::string& line) { return Contains(line, text); });
}

std::filesystem::path TestsFolder() { return ShippedContentFolder().parent_path() / "tests"; }
