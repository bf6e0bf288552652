/*
 * Runs the armory page: opening it turns on the weapon camera, recounts the badges and goes to the
 * tab held in UIManager::ReturnTab. Tab changes pass through AnnounceAndActivate, which raises the
 * toggle's event at once and leaves the toggle itself to ActivateTab after a short delay.
 * ActiveWeaponsPanel is static and shared with the weapon cards, so it has to name the right panel
 * before a callback or a card uses it.
 */
#include "game/ui/armory/armory_ui.h"

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/online/analytics/analytic_controls.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/ui/armory/weapons_panel.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/loadout/loadout.h"
#include "platform/storage/preferences.h"

namespace UI::MainScreen::Armory {

namespace {

constexpr float TabDelay = 0.05f;

// Tabs 0 to 3 double as WeaponType values, so an index that passes may be cast; 4 and 5 may not.
bool IsWeaponTab(int32_t tab) { return tab >= 0 && tab < ArmoryUI::HeroesTab; }

void SendTabScreenView(std::string_view tabName) {
    Managers::EventManager::Instance()->InvokeScreenView("armory_" + ToLower(tabName));
}

}  // namespace

DEFINE_TYPE(ArmoryUI) {
    FIELD(defaultToggle).Required();
    FIELD(machineGunTab).Required();
    FIELD(sniperTab).Required();
    FIELD(antiAirTab).Required();
    FIELD(secondaryTab).Required();
    FIELD(allToggles).Required();
    FIELD(allNotificationIcons);
    FIELD(weaponRenderTextureCamera).Required();
    OPERATION(CheckForNotifications);
    OPERATION(OpenTab);
    OPERATION(OnLoadoutButtonClick);
    OPERATION(Refresh);
    OPERATION(OnWeaponTabScreenView);
}

DEFINE_TYPE(ArmoryTabScreenViewDetector) { FIELD(tabName).Main().Required(); }

void ArmoryUI::ReturnHere(int32_t tab) {
    UIManager::ReturnPage = UIManager::MainscenePage::Armory;
    UIManager::ReturnTab = tab;
}

void ArmoryUI::OnCreate() {
    BecomeInstance();
    Loadout::LoadoutSelected->Subscribe(this, &ArmoryUI::OnLoadoutSelected);
}

void ArmoryUI::OnDisable() {
    if (weaponRenderTextureCamera) weaponRenderTextureCamera->SetEnabled(false);
}

void ArmoryUI::PullData() {
    weaponRenderTextureCamera->SetEnabled(true);
    // The first call only clears the flag. Later calls go back to the default toggle before the
    // wanted tab is opened.
    if (!std::exchange(_isFirstRun, false)) defaultToggle->SetOn(true);
    const int32_t tab = *UIManager::ReturnTab;
    if (IsWeaponTab(tab)) Loadout::GetLoadout(static_cast<WeaponItem::WeaponType>(tab));
    CheckForNotifications();
    // A count of zero leaves the stored number as it was.
    if (const int32_t count = UnlockManager::Instance()->CountOfPossibleInteractions(); count > 0) {
        platform::Preferences::SetInt("ReadArmoryNotification", count);
    }
    OpenTab(tab);
}

void ArmoryUI::CheckForNotifications() {
    // A badge's position is its weapon type, so the list must keep the order of the enum.
    for (int32_t category = 0; const auto& badge : allNotificationIcons) {
        const auto kind = static_cast<WeaponItem::WeaponType>(category++);
        const int32_t count = UnlockManager::Instance()->GetUniqueNotificationCountByCategory(kind);
        badge->SetActive(count > 0);
        // The badge may just have been switched off, so the search has to include inactive
        // children.
        badge->GetInChildren<Text>(Inactive::Include)->SetText(std::to_string(count));
    }
}

void ArmoryUI::OpenTab(int32_t returnTab) { AnnounceAndActivate(returnTab, {}); }

void ArmoryUI::GoToWeapon(const std::shared_ptr<WeaponItem>& weapon) {
    // The panel is looked up when the callback runs, after ActivateTab has set it. Capturing the
    // pointer by value keeps the weapon alive through the delay.
    AnnounceAndActivate(static_cast<int32_t>(weapon->type), [weapon] {
        if (*ActiveWeaponsPanel) (*ActiveWeaponsPanel)->ShowWeapon(weapon);
    });
}

void ArmoryUI::AnnounceAndActivate(int32_t tab, std::function<void()> callback) {
    allToggles.at(tab)->onChanged.Raise(true);
    StartRoutine(ActivateTab(tab, std::move(callback)));
}

Routine ArmoryUI::ActivateTab(int32_t tab, std::function<void()> callback) {
    // The array follows the order of the weapon types. The heroes and power-ups tabs leave the
    // previous panel in place.
    if (IsWeaponTab(tab)) ActiveWeaponsPanel = std::array{machineGunTab, sniperTab, antiAirTab, secondaryTab}.at(tab);
    co_await RealSeconds(TabDelay);
    allToggles.at(tab)->SetOn(true);
    if (callback) callback();
}

void ArmoryUI::OnLoadoutButtonClick(int32_t loadout) {
    Loadout::SetChosenLoadout(static_cast<WeaponItem::WeaponType>(loadout));
}

void ArmoryUI::Refresh() { Loadout::InvokeLoadoutSelected(); }

void ArmoryUI::OnWeaponTabScreenView(const std::string& weaponType) { SendTabScreenView(weaponType); }

void ArmoryTabScreenViewDetector::OnStart() {
    // The event carries both states, and only turning on counts as a view.
    Get<AnalyticToggle>()->onChanged.Subscribe(this, [this](bool isOn) {
        if (isOn) SendTabScreenView(tabName);
    });
}

}  // namespace UI::MainScreen::Armory
