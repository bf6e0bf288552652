/*
 * Turns the menu's button presses into a GameManager state and a choice between the page
 * background and the main top bar. OpenPage reports the visit, sets the state and shows the
 * background; ShowMap returns to the menu state and shows the bar. Handlers for a certain shop
 * category, armory tab or weapon open the page first and then select on it. On start, a request
 * left in the run-time data can lead straight to the armory.
 */
#include "game/ui/framework/ui_manager.h"

#include "engine/audio/sound_clip.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/core/states/menu_state.h"
#include "game/core/states/page_states.h"
#include "game/devtools/range/armory_range_manager.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/ui/armory/armory_ui.h"
#include "game/ui/armory/cards/armory_weapon.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/loot/chest_manager.h"
#include "game/ui/map/button_notification_manager.h"
#include "game/ui/map/mini_map_click.h"
#include "game/ui/shop/shop_ui.h"

namespace {

using Managers::EventManager;
using Managers::GameManager;
using UI::MainScreen::Popups::PopupManager;

constexpr float ButtonVolume = 0.4f;
constexpr float MapTapCooldown = 0.7f;
constexpr float RedirectionDelay = 1;
constexpr float CardSelectionDelay = 0.2f;

// The name must match exactly: "Bofors Card" gives tab 2, while a name that is not in the table
// falls back to tab 0.
int32_t ArmoryTabOfCard(std::string_view cardName) {
    constexpr std::pair<std::string_view, int32_t> Tabs[] = {
        {"Arisaka Card", 1}, {"Mosin-Nagant Card", 1}, {"Kar98 Card", 1}, {"Bofors Card", 2}};
    for (const auto& [name, tab] : Tabs) {
        if (name == cardName) return tab;
    }
    return 0;
}

void Play(const std::shared_ptr<SoundClip>& clip, float volume = 1) {
    AudioManager::Instance()->PlayAudio(clip, AudioManager::PlayMode::Single, volume);
}

}  // namespace

DEFINE_TYPE(UIManager) {
    FIELD(shopUI).Required();
    FIELD(ArmoryUI).Required();
    // This one may be unset, so Redirection tests it before use; the Required references are used
    // without a test.
    FIELD(armoryWeaponCard);
    FIELD(background).Required();
    FIELD(TopBar).Required();
    FIELD(ButonAudio);
    FIELD(armoryEquip);
    FIELD(armoryUpdate);
    OPERATION(OnClickBattleButton);
    OPERATION(OnClickBackMainMenuButton);
    OPERATION(OnClickLeaderboardButton);
    OPERATION(OnClickShopButton);
    OPERATION(OnClickObjectivesButton);
    OPERATION(OnClickProfileButton);
    OPERATION(OnSettingsButton);
    OPERATION(OnSettingsTab);
    OPERATION(OnClickEventPanelButton);
    OPERATION(OnClickEnergyButtonPanelTopBar);
    OPERATION(OnMissionButton);
    OVERLOAD(OnClickArmoryButton);
    OVERLOAD(OnClickArmoryButton, const std::string&);
    OPERATION(OpenArmoryWithTab);
    OPERATION(GoToRange);
    OPERATION(OpenPowerupShop);
    OPERATION(OpenChestShop);
    OPERATION(OpenCoinShop);
    OPERATION(OpenDiamondShop);
    OPERATION(OpenExtrasShop);
    OPERATION(OpenWeaponShop);
    OPERATION(OpenMercenaryShop);
    OPERATION(OpenBoosterShop);
    OPERATION(UpdatedShopPanel);
    OPERATION(ButtonSound);
}

void UIManager::OnCreate() {
    // When another manager already holds the instance, this one is switched off and destroyed.
    // Returning here keeps the duplicate from reporting the screen again and from adding a second
    // beat to UpdatePerSecondTicked.
    if (!ClaimInstance()) {
        SetEnabled(false);
        return Destroy();
    }
    EventManager::Instance()->InvokeScreenView("main_menu");
    CallEvery(0, 1, &UIManager::InvokeUpdateTick);
}

Routine UIManager::CheckStartRedirections() {
    RunTimeData& blackboard = RunTimeDataManager::RTDInstance();
    // Reading the flag also clears it, so one request leads to one redirection. The name is taken
    // and cleared before the wait as well, and then lives in this routine until it is used.
    if (!std::exchange(blackboard.directToArmoryOnNextMenu, false)) co_return;
    const std::string cardName = std::exchange(blackboard.directToArmoryOnNextMenuWeaponName, "");
    co_await Seconds(RedirectionDelay);
    OnClickArmoryButton(cardName);
}

// The name is taken by value because the routine outlives its caller: CheckStartRedirections ends,
// and its cardName with it, before the wait here is over. On that path SelectCard runs about 1 +
// 0.2 = 1.2 seconds after the start.
Routine UIManager::Redirection(std::string weaponCardName) {
    co_await Seconds(CardSelectionDelay);
    if (armoryWeaponCard) armoryWeaponCard->SelectCard(weaponCardName);
}

void UIManager::OpenPage(Ref<States::GameplayState> page, const std::string& screen, const std::string& direction) {
    // An empty screen or direction means that nothing is reported for it. OnClickShopButton uses
    // this to send its own events after the first category is open.
    if (!screen.empty()) EventManager::Instance()->InvokeScreenView(screen);
    if (!direction.empty()) EventManager::Instance()->InvokeMainMenuDirectionsEvent(direction);
    GameManager::Instance()->SetState(page);
    SetActiveBg(true);
}

void UIManager::ShowMap() {
    GameManager::Instance()->SetState(States::MenuState::Instance());
    SetActiveBg(false);
}

void UIManager::SetActiveBg(bool active) {
    background->SetActive(active);
    TopBar->SetActive(!active);
}

void UIManager::OnClickBattleButton() { OpenPage(States::MenuState::Instance(), "main_menu"); }

void UIManager::OnClickBackMainMenuButton() {
    ButtonSound();
    ReturnPage = MainscenePage::Main;
    // This test has to come before ShowMap, which sets the menu state itself; after it, the
    // cooldown would no longer be limited to presses made while already on the map.
    if (GameManager::Instance()->IsInState<States::MenuState>()) MiniMapClick::Instance()->AddCooldown(MapTapCooldown);
    EventManager::Instance()->InvokeScreenView("main_menu");
    ShowMap();
    GameManager::Instance()->SaveGameData();
    if (const auto chests = UI::MainScreen::MainUI::LootBox::ChestManager::Instance()) chests->ListChests();
    ButtonNotificationManager::Instance()->CheckForNotifications();
    ReturnTab = 0;
}

void UIManager::OnClickLeaderboardButton() {
    OpenPage(States::LeaderboardState::Instance(), "menu_rankings_global", "menu_ranking");
}

void UIManager::OnClickShopButton() {
    OpenPage(States::ShopState::Instance(), "");
    shopUI->OpenFirstCategory();
    EventManager::Instance()->InvokeScreenView("menu_shop_packs");
    EventManager::Instance()->InvokeMainMenuDirectionsEvent("menu_shop");
}

void UIManager::OnClickObjectivesButton() {
    OpenPage(States::ObjectivesState::Instance(), "menu_objectives_daily", "menu_objectives");
}

void UIManager::OnClickProfileButton() { OpenPage(States::ProfileState::Instance(), "menu_profile", "menu_profile"); }

void UIManager::OnSettingsButton() {
    OpenPage(States::SettingsState::Instance(), "menu_settings");
    EventManager::Instance()->InvokeMainMenuDirectionsEvent("menu_settings");
}

void UIManager::OnSettingsTab(const std::string& nameOfTab) {
    Log::Info("OnSettingsTab{}", nameOfTab);
    OpenPage(States::SettingsState::Instance(), "");
}

void UIManager::OnClickEventPanelButton() {
    PopupManager::Instance()->OpenEventPanelPopup();
    ShowMap();
}

void UIManager::OnClickEnergyButtonPanelTopBar() {
    PopupManager::Instance()->OpenLivesPanelPopup();
    ShowMap();
}

void UIManager::OnMissionButton(int32_t missionId) {
    EventManager::Instance()->InvokeScreenView(fmt::format("menu_mission_details_{}", missionId));
    States::MenuState::Instance()->OpenMissionDetails(missionId);
}

void UIManager::OnClickArmoryButton() { OpenPage(States::ArmoryState::Instance(), "menu_armory", "menu_armory"); }

void UIManager::OnClickArmoryButton(const std::string& weaponCardName) {
    // The tab opens at once and the card is selected after CardSelectionDelay. A card that is not
    // in the table opens tab 0, and its name still goes to SelectCard.
    OpenArmoryWithTab(ArmoryTabOfCard(weaponCardName));
    StartRoutine(Redirection(weaponCardName));
}

void UIManager::OpenArmoryWithTab(int32_t tabIndex) {
    OpenPage(States::ArmoryState::Instance(), "menu_armory");
    ArmoryUI->OpenTab(tabIndex);
}

void UIManager::OpenArmoryAndGoToWeapon(const std::shared_ptr<WeaponItem>& weapon) {
    OpenPage(States::ArmoryState::Instance(), "menu_armory");
    ArmoryUI->GoToWeapon(weapon);
}

void UIManager::GoToRange() { ArmoryRangeManager::Instance()->GotoRange(); }

void UIManager::OpenShop(Category category) {
    OpenPage(States::ShopState::Instance(), "");
    // The enum's values are the ids that the shop receives, so Coins is passed as 4 and Extras as
    // 11. They have gaps and must not be renumbered by their position in the list.
    shopUI->OpenCategory(static_cast<int32_t>(category));
}

void UIManager::OpenMercenaryShop() {
    OpenPage(States::ShopState::Instance(), "");
    shopUI->currentCatid = static_cast<int32_t>(Category::Mercenaries);
}

void UIManager::OpenBoosterShop() { GameManager::Instance()->SetState(States::ShopState::Instance()); }
void UIManager::UpdatedShopPanel() { shopUI->UpdateCategory(); }

void UIManager::ButtonSound() { Play(ButonAudio, ButtonVolume); }
void UIManager::ArmoryEquipSound() { Play(armoryEquip); }
void UIManager::ArmoryUpdateSound() { Play(armoryUpdate); }
