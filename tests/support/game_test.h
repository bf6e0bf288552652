#pragma once

#include "game/core/game_manager.h"
#include "support/engine_test.h"

/// A test inside the real game with its local backend: a guest is signed in, and an idle scene holds a fresh save.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Quits, launches again on the same folder, and comes back to an idle scene.
    void Restart();
    /// From a launch: passes the splash screen, and stops in an idle scene instead of the first one.
    void PassSplash();
    /// Changes to a scene of core/Game and these further nodes; like every scene, it reads the save afresh.
    void LoadGameScene(std::string_view nodes = "", std::string_view name = "Test");
    [[nodiscard]] bool WaitForScene(std::string_view name);

    static Managers::GameManager& Manager() { return *Managers::GameManager::Instance(); }
    /// The root record that the scene holds.
    static UI::GameData& Save() { return *Manager().gameData; }
};
