/*
 * Lets the player adjust sensitivity with a slider and try it on the practice range. Moving the
 * slider changes the running value alone; SaveSensitivity is what writes it to the settings.
 * GoToArmoryRange and CloseAndApply form a pair, the first hiding the map and entering the range,
 * the second leaving it and showing the map again.
 */
#include "game/ui/settings/sensitivity_pop_up.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "game/core/game_manager.h"
#include "game/devtools/range/armory_range_manager.h"
#include "game/devtools/range/shooting_range_controller.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/loadout/loadout.h"
#include "game/ui/map/mission_selector.h"
#include "game/ui/settings/settings_ui.h"
#include "platform/storage/preferences.h"

namespace {

using Managers::GameManager;
using UI::MainScreen::Armory::Loadout;

// Set both on going to the range and on closing, so either choice counts as having seen the popup.
void MarkSeen() { platform::Preferences::SetString("SEENSENSITIVITYPOPUP", "yes"); }
void ShowMap(bool shown) { UI::MainScreen::MainUI::MissionSelector::Instance()->Node()->SetActive(shown); }

}  // namespace

DEFINE_TYPE(SensitivityPopUp) {
    FIELD(sensitivity).Required();
    FIELD(ShootingRangeDirection).Required();
    FIELD(animator).Required();
    OPERATION(ChangeSensitivity);
    OPERATION(SaveSensitivity);
    OPERATION(GoToArmoryRange);
    OPERATION(CloseAndApply);
    OPERATION(CloseSensitivityPopUp);
}

void SensitivityPopUp::OnEnable() {
    // Silent, so that showing the stored value does not count as a change by the player.
    sensitivity->SetValueSilently(GameManager::Instance()->GetSettingValue()->sensitivityValue);
    Log::Info("Sensitivity: {}", sensitivity->Value());
}

void SensitivityPopUp::ChangeSensitivity() { UI::SettingsUI::ChangeSensitivity(sensitivity->Value()); }

void SensitivityPopUp::SaveSensitivity() {
    const auto settings = GameManager::Instance()->GetSettingValue();
    settings->sensitivityValue = sensitivity->Value();
    GameManager::Instance()->SetSettingValue(settings);
}

void SensitivityPopUp::GoToArmoryRange() {
    MarkSeen();
    // Keeps a second press from starting the trip again.
    ShootingRangeDirection->interactable = false;
    ShowMap(false);
    const int32_t chosen = Loadout::GetLoadout(Loadout::WeaponType::MachineGun)->ChosenWeaponID;
    // A negative id is raised to 0, so the range still gets a usable number: -1 becomes 0, while 4
    // stays 4.
    ArmoryRangeManager::Instance()->GotoRange(std::max(chosen, 0));
    ShootingRangeController::Instance()->SensiticityCustomRange(false);
    animator->SetBool("hasDirectedToRange", true);
}

// Reverses the range flag and map visibility set by GoToArmoryRange; it does not store the
// slider's value itself.
void SensitivityPopUp::CloseAndApply() {
    ShootingRangeController::Instance()->ExitRange();
    ShootingRangeController::Instance()->SensiticityCustomRange(true);
    ShowMap(true);
}

void SensitivityPopUp::CloseSensitivityPopUp() {
    MarkSeen();
    UI::MainScreen::Popups::PopupManager::Instance()->ClosePopup();
}
