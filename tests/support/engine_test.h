#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

#include "apps/common/folders.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

/// A test with a running application and a data folder of its own. Any error in the log fails it, unless expected.
class EngineTest : public testing::Test {
protected:
    /// Starts bare, with the shipped content mounted: no services, no game hooks and an empty scene.
    EngineTest();
    ~EngineTest() override;

    /// Ends the run with a quit, and launches again with `options`; clear `options.bare` for the whole game.
    void Relaunch();
    /// The same with no quit step.
    void KillAndRelaunch();

    /// Adds a document to this run's content, such as "templates/Crate".
    static void AddContent(std::string_view path, std::string_view yaml);
    /// Makes a list of nodes the active scene; its creation, its starts and one frame have run on return.
    void LoadScene(std::string_view yaml, std::string_view name = "Test");

    void Step(int32_t frames = 1);
    /// Lets unscaled time pass.
    void Wait(double seconds);
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Excuses the errors logged so far that contain the text, and says whether there were any.
    [[nodiscard]] bool TakeError(std::string_view text);
    bool WasLogged(std::string_view text);

    /// A component of the node with this name, active or not.
    template <class T>
    static Ref<T> On(std::string_view nodeName) {
        return Scenes::FindNode(nodeName)->Get<T>();
    }

    TemporaryFolder dataFolder;
    LaunchOptions options;
    int32_t framesPerSecond = 60;

private:
    std::mutex logMutex;
    std::vector<std::string> logLines;
    std::vector<std::string> errors;
    Log::Listener listener;
    std::unique_ptr<Application> application;
};

/// The checkout's tests/ folder, for fixtures.
std::filesystem::path TestsFolder();
