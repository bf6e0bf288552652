/*
 * Keeps two texts in step with the lives manager. Each component writes the current value when it
 * is created and then follows the manager's event; both need a Text on the same node.
 */
#include "game/economy/lives/lives_displays.h"

#include "engine/ui/text.h"
#include "game/core/save/save_manager.h"
#include "game/economy/lives/lives_manager.h"

namespace Quorvane::Common::TimeBasedLifeSystem::Display {

DEFINE_TYPE(TimeToNextLifeTextDisplay) { type.Needs<Text>(); }

void TimeToNextLifeTextDisplay::OnCreate() {
    const auto show = [this](const std::string& time) { Get<Text>()->text = time; };
    show(LivesManager::Instance()->RemainingTimeString());
    LivesManager::Instance()->OnRecoveryTimeChanged.Subscribe(this, show);
    // Raises both events again once a save is loaded, which also refreshes the other displays.
    Managers::SaveManager::SaveGameLoaded->Subscribe(this, [] { LivesManager::Instance()->notifyAll(); });
}

void TimeToNextLifeTextDisplay::OnEnable() {
    // The first enable is skipped because OnCreate writes the text itself. The flag is cleared
    // even when no save is loaded yet.
    if (!std::exchange(IsFirstRun, false) && *Managers::SaveManager::IsSaveGameLoaded) {
        LivesManager::Instance()->notifyAll();
    }
}

DEFINE_TYPE(LivesNumberTextDisplay) { type.Needs<Text>(); }

void LivesNumberTextDisplay::OnCreate() {
    Get<Text>()->text = LivesManager::Instance()->LivesText();
    LivesManager::Instance()->OnLivesChanged.Subscribe(
        this, [this](const LivesStatus& status) { Get<Text>()->text = status.LivesText; });
}

}  // namespace Quorvane::Common::TimeBasedLifeSystem::Display
