#include "game/core/game_manager.h"
#include "game/core/states/menu_state.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/tutorials/main_menu_tutorial_manager.h"
#include "game/progression/tutorials/tutorial_controller.h"
#include "game/ui/framework/popup_manager.h"

/// Reads how far the player is through the tutorials: starts each part of the menu's when it is due, and lets a
/// finished bridge battle be played again without its hints.
class TutorialLauncher : public Component {
    DECLARE_TYPE(TutorialLauncher, Component);

    void OnStart() override;
    Routine StartWhenDue();
    /// Until the menu has settled and no popup waits for the player: those that open on arrival come first.
    Routine WaitForQuietMenu();

    /// The popups that open on arrival in the menu wait this long, or for the backend.
    float quietSeconds = 2;
};

namespace {
using Game::Levels::LevelProgressManager;
using UI::MainScreen::Popups::PopupManager;

bool IsQuiet() {
    const auto game = Managers::GameManager::Instance();
    const auto popups = PopupManager::Instance();
    return game && game->IsInState<States::MenuState>() && popups && !popups->ActivePopup();
}
}  // namespace

DEFINE_TYPE(TutorialLauncher) { FIELD(quietSeconds); }

void TutorialLauncher::OnStart() {
    const auto& progress = *LevelProgressManager::Instance();
    if (const auto tutorial = TutorialController::Instance(); tutorial && progress.bridgeTutorialCompleted) {
        tutorial->DisableTutorials();
    }
    if (MainMenuTutorialManager::Instance()) StartRoutine(StartWhenDue());
}

Routine TutorialLauncher::StartWhenDue() {
    const auto& progress = *LevelProgressManager::Instance();
    const auto menuTutorial = MainMenuTutorialManager::Instance();
    if (!progress.beachTutorialCompleted) co_return;
    if (!menuTutorial->IsPart1Completed()) {
        // The starter gun is chosen first, in its own popup.
        while (!progress.starterWeaponSelected) co_await NextFrame();
        co_await WaitForQuietMenu();
        menuTutorial->StartTutorialPart1();
    } else if (progress.bridgeTutorialCompleted && !menuTutorial->IsPart2Completed()) {
        co_await WaitForQuietMenu();
        menuTutorial->StartTutorialPart2();
    }
}

Routine TutorialLauncher::WaitForQuietMenu() {
    for (float quiet = 0; quiet < quietSeconds;) {
        co_await NextFrame();
        quiet = IsQuiet() ? quiet + Time::UnscaledDelta() : 0;
    }
}
