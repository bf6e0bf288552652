/*
 * Brings each test through a whole-game launch and past the splash screen into an idle scene; a
 * restart takes the same path.
 */
#include "support/game_test.h"

#include "engine/ui/controls/slider.h"
#include "game/ui/framework/splash_panel.h"

GameTest::GameTest() {
    // The base constructor has launched bare already, so this takes hold with the relaunch in
    // `Restart`.
    options.bare = false;
    Restart();
}

void GameTest::Restart() {
    Relaunch();
    PassSplash();
}

void GameTest::PassSplash() {
    // The bar jumps to its end when the session arrives.
    const auto hasSession = [] {
        const Ref<UI::SplashPanel> splash = Scenes::Find<UI::SplashPanel>();
        return splash && splash->loadingBar->Value() == 1;
    };
    ASSERT_TRUE(WaitUntil(hasSession, 5)) << "the splash screen got no session";
    LoadGameScene();
}

void GameTest::LoadGameScene(std::string_view nodes, std::string_view name) {
    LoadScene("- use: core/Game\n" + std::string(nodes), name);
}

bool GameTest::WaitForScene(std::string_view name) {
    return WaitUntil([name] { return Scenes::ActiveName() == name; });
}
