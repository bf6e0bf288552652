/*
 * Finds popups by name among the nodes below the manager, fills them with data and shows them,
 * while activePopup holds the ordinary popup that is open. InitializePopup swaps the active popup
 * but leaves the new one hidden, and Open also shows it. Methods that fill a popup before it
 * appears call InitializePopup, set its fields and then call Show. The loading panel and the
 * shortcut prompt use FindPopup alone and so leave activePopup as it is.
 */
#include "game/ui/framework/popup_manager.h"

#include "engine/base/random.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/battle/flow/hud/combat_panel.h"
#include "game/battle/player/power_ups/buy_power_up.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/core/game_manager.h"
#include "game/core/states/menu_state.h"
#include "game/economy/ads/ad_manager.h"
#include "game/economy/items/chest.h"
#include "game/economy/lives/lives_manager.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/online/support/support_error_text.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/error_popup.h"
#include "game/ui/loadout/starter_weapon_selector.h"
#include "game/ui/loot/cloud_data.h"
#include "game/ui/map/are_u_sure_for_battle.h"
#include "game/ui/map/mini_map_click.h"
#include "game/ui/map/weapon_too_weak.h"
#include "game/ui/shop/shortcut.h"
#include "game/ui/shop/transaction_failed.h"
#include "platform/storage/preferences.h"

namespace UI::MainScreen::Popups {
namespace {

using Managers::GameManager;
using Managers::StatisticsManager;
namespace Preferences = platform::Preferences;

constexpr float MapTapCooldown = 0.7f;
constexpr int32_t BattlePowerUpCategory = 1;
// Owning any one of these weapons counts as having picked a starter.
constexpr int32_t StarterWeaponIds[] = {0, 9, 11};
constexpr int32_t PlaysBeforeSensitivityPopup = 2;
/// "SessionCycle" grows by two in each run.
constexpr int32_t CyclesBetweenGuestWarnings = 4;

bool IsInMenuState() { return GameManager::Instance()->IsInState<States::MenuState>(); }
bool IsInMainScene() { return Scenes::ActiveName() == GameManager::MainSceneName(); }

// Passes a missing popup on as null, so callers need only one check after the lookup.
template <class T>
Ref<T> ComponentOn(Ref<SceneNode> popup) {
    return popup ? popup->Get<T>() : nullptr;
}

void Show(const Component& popup) { popup.Node()->SetActive(true); }

bool OwnsStarterWeapon() {
    return std::any_of(std::begin(StarterWeaponIds), std::end(StarterWeaponIds), [](int32_t id) {
        // An id without a weapon counts as not owned.
        const auto weapon = Player::WeaponSystem::WeaponManager::GetWeaponByID(id);
        return weapon && Game::Cards::UnlockManager::Instance()->GetWeaponUnlockUpgradeState(*weapon)->IsBought();
    });
}

}  // namespace

DEFINE_TYPE(PopupManager) {
    type.CreationOrder(-100);
    FIELD(activePopup).RunTime();
    OPERATION(ClosePopup);
    OPERATION(OpenLoadingPanel);
    OPERATION(CloseLoadingPanel);
    OPERATION(OpenCollectAllPopup);
    OPERATION(OpenShopPackPopup);
    OPERATION(OpenInboxPopup);
    OPERATION(OpenDailyRewardPopup);
    OPERATION(OpenEditUserNamePopUp);
    OPERATION(OpenAreUSurePopup);
    OPERATION(OpenPromoPopup);
    OPERATION(OpenEventPanelPopup);
    OPERATION(OpenWarPassPopup);
    OPERATION(OpenAchievementsPopup);
    OPERATION(OpenFacebookLoginPopup);
    OPERATION(OpenRateGame);
    OPERATION(OpenErrorPopup);
    OPERATION(OpenSupportErrorPopup);
    OPERATION(OpenPickStarterWeaponPopup);
    OPERATION(OpenLivesPanelPopup);
    OVERLOAD(OpenBuyPowerUpPopup);
    OVERLOAD(OpenBuyPowerUpPopup, const std::string&);
    OPERATION(OpenPowerupADPanelPopup);
    OPERATION(OpenLoosingProgressPopUp);
    OPERATION(OpenSensitivityPopup);
}

void PopupManager::OnCreate() {
    // A manager that cannot claim the instance removes itself, so the earlier holder stays in
    // charge.
    if (!ClaimInstance()) Destroy();
}

void PopupManager::OnStart() {
    // This check can open its popup at once; the sensitivity routine started next then waits until
    // no popup is active.
    CheckForStarterWeaponProcedure();
    StartRoutine(OpenSensitivityDelayed());
}

// Brings the progress flag in line with the weapons owned: a player who already has a starter
// weapon is marked as done without being asked. Otherwise the picker opens only in the menu state
// and after the beach tutorial. If either is lacking, the flag stays false and a later start
// checks again.
void PopupManager::CheckForStarterWeaponProcedure() {
    const auto progress = Game::Levels::LevelProgressManager::Instance();
    if (progress->starterWeaponSelected) return;
    if (OwnsStarterWeapon()) {
        progress->starterWeaponSelected = true;
    } else if (IsInMenuState() && progress->beachTutorialCompleted) {
        OpenPickStarterWeaponPopup();
    }
}

Routine PopupManager::OpenSensitivityDelayed() {
    // Waits a second and then until no popup is active, because opening one would hide the other.
    // Whether the popup is due is decided only after the wait.
    co_await Seconds(1);
    while (activePopup) co_await NextFrame();
    OpenSensitivityPopup();
}

Ref<SceneNode> PopupManager::FindPopup(std::string_view name) const {
    // A popup's own parts may share a name with another popup, so the manager's children come first.
    Ref<SceneNode> popup = Node()->FindChild(name);
    if (!popup) popup = Node()->FindDescendant(name);
    if (!popup) Log::Warning("The scene {} has no popup named {}", Scenes::ActiveName(), name);
    return popup;
}

// Looks the popup up before it touches the active one, so an unknown name gives null and leaves
// the open popup showing. After a success the caller has to show the popup: otherwise activePopup
// refers to a hidden node, and OpenSensitivityDelayed keeps waiting until ClosePopup clears it.
Ref<SceneNode> PopupManager::InitializePopup(std::string_view name) {
    const Ref<SceneNode> popup = FindPopup(name);
    if (!popup) return nullptr;
    // If the active popup itself is asked for, it is hidden here and shown again by the caller.
    if (activePopup) activePopup->SetActive(false);
    return activePopup = popup;
}

Ref<SceneNode> PopupManager::Open(std::string_view name) {
    const Ref<SceneNode> popup = InitializePopup(name);
    if (popup) popup->SetActive(true);
    return popup;
}

void PopupManager::ClosePopup() {
    // The map is looked up only in the menu state, and may be missing even then.
    if (const auto map = IsInMenuState() ? MiniMapClick::Instance() : nullptr) map->AddCooldown(MapTapCooldown);
    // The exchange clears activePopup before the node is hidden, so code that runs on hiding
    // already sees no active popup. With none active, only this step is skipped and the time scale
    // is still restored.
    if (const Ref<SceneNode> popup = std::exchange(activePopup, nullptr)) popup->SetActive(false);
    RestoreTimeScale();
}

void PopupManager::RestoreTimeScale() {
    const auto hud = CombatPanel::Instance();
    // All three must hold for a pause: a battle hud, its pause panel, and that panel being active.
    // A scene without a hud therefore runs at 1.
    const bool battleIsPaused = hud && hud->PausePanel && hud->PausePanel->IsActive();
    Time::SetScale(battleIsPaused ? 0 : 1);
}

void PopupManager::OpenLoadingPanel() {
    if (const auto overlay = FindPopup("LoadingPanel")) overlay->SetActive(true);
}

void PopupManager::CloseLoadingPanel() {
    if (const auto overlay = FindPopup("LoadingPanel")) overlay->SetActive(false);
}

// Because activePopup does not change, ClosePopup would hide the popup beneath and not this
// prompt. Each call replaces the amount, the texts and the callback of the call before.
void PopupManager::OpenUseShortcut(int32_t diamondAmount, const std::string& promptText, const std::string& headerText,
                                   Action methodCallback) {
    const auto shortcut = ComponentOn<Shortcut>(FindPopup("UseShortcut"));
    if (!shortcut) return;
    shortcut->diamondAmount = diamondAmount;
    shortcut->countText->text = std::to_string(diamondAmount);
    shortcut->countPromptText->text = promptText;
    shortcut->headerText->text = headerText;
    shortcut->callbackDelegate = std::move(methodCallback);
    Show(*shortcut);
}

// The shared first half of both chest openings. It needs a chest that is not null, since the
// header takes its name. The result tells the caller whether to go on: OpenUnlocked gives the
// opener back, while any other mode, like a missing popup, gives null.
Ref<ChestOpener> PopupManager::OpenChestPopup(int32_t lootBoxId, int32_t diamondAmount, ChestOpener::OpenMode openMode,
                                              Ref<SceneNode> lootBoxObject,
                                              const std::shared_ptr<Game::Rewards::Chest>& chest) {
    const auto opener = ComponentOn<ChestOpener>(InitializePopup("LootboxOpener"));
    if (!opener) return nullptr;
    opener->diamondAmount = diamondAmount;
    opener->diamondCountText->text = std::to_string(diamondAmount);
    opener->headerText->text = chest->itemName;
    opener->OpenAs = openMode;
    opener->LootboxId = lootBoxId;
    opener->LootboxObject = lootBoxObject;
    opener->ChestData = chest;
    Show(*opener);

    const bool opensNow = openMode == ChestOpener::OpenMode::OpenUnlocked;
    // Exactly one of the two areas shows: the skip buttons when the chest opens now, the unlock
    // buttons when it does not.
    opener->unlockButtonsArea->SetActive(!opensNow);
    opener->skipButtonsArea->SetActive(opensNow);
    return opensNow ? opener : nullptr;
}

void PopupManager::OpenLootboxPopup(int32_t lootBoxId, int32_t diamondAmount, ChestOpener::OpenMode openMode,
                                    Ref<SceneNode> lootBoxObject,
                                    const std::shared_ptr<Game::Rewards::Chest>& chestData) {
    // Null covers both a missing popup and a chest that has yet to be unlocked; in the second case
    // the popup stays open with its unlock buttons.
    if (const auto ready = OpenChestPopup(lootBoxId, diamondAmount, openMode, lootBoxObject, chestData))
        ready->OpenLootBox();
}

// Differs from OpenLootboxPopup only in the last call, which opens the chest as a shop chest.
void PopupManager::OpenShopChestPopup(int32_t lootBoxId, int32_t diamondAmount, ChestOpener::OpenMode openMode,
                                      Ref<SceneNode> lootBoxObject,
                                      const std::shared_ptr<Game::Rewards::Chest>& chestData) {
    if (const auto ready = OpenChestPopup(lootBoxId, diamondAmount, openMode, lootBoxObject, chestData))
        ready->OpenShopChest();
}

void PopupManager::OpenTransactionFailedPopup(const std::shared_ptr<TransactionFailed::Currency>& currency,
                                              float currencyAmount, const std::shared_ptr<Picture>& itemSprite) {
    const auto popup = ComponentOn<TransactionFailed>(InitializePopup("TransactionFailedPopup"));
    if (!popup) return;
    // Set while the popup is still hidden, so it appears with this transaction's data and not with
    // that of an earlier one.
    popup->CurrencyAmount = currencyAmount;
    popup->SetUsedCurrency(currency);
    popup->ItemSprite = itemSprite;
    Show(*popup);
}

void PopupManager::OpenCloudLoadPopup(const std::shared_ptr<GameData>& cloudData,
                                      const std::shared_ptr<GameData>& currentGameData, Action callbackSocialDelegate,
                                      Action callbackCurrentDelegate) {
    const auto popup = ComponentOn<CloudData>(InitializePopup("CloudData"));
    if (!popup) return;
    popup->callbackSocialDelegate = std::move(callbackSocialDelegate);
    popup->callbackCurrentDelegate = std::move(callbackCurrentDelegate);
    // This is the popup's own method, not the manager's of the same name. It runs after both
    // callbacks are in place and before the popup shows.
    popup->InitializePopup(cloudData, currentGameData);
    Show(*popup);
}

void PopupManager::OpenErrorPopup(const std::string& errorMessage) {
    // The text is set right after the popup is shown, in the same call. If the scene lacks the
    // popup, the message is dropped and only the warning from FindPopup remains.
    if (const auto popup = ComponentOn<ErrorPopup>(Open("ErrorPopup"))) popup->SetErrorText(errorMessage);
}

void PopupManager::OpenSupportErrorPopup(const std::string& err, const std::string& title) {
    const auto popup = ComponentOn<SupportErrorText>(Open("SupportErrorPopup"));
    if (!popup) return;
    popup->errorText->text = err;
    popup->headerText->text = title;
}

void PopupManager::OpenPickStarterWeaponPopup() {
    const auto popup = ComponentOn<StarterWeaponSelector>(InitializePopup("StarterWeaponSelector"));
    if (!popup) return;
    // The list is built before the popup becomes visible.
    popup->ListStarterWeapons();
    Show(*popup);
}

void PopupManager::OpenAdPanelPopup(Action rewardFunc) {
    using Managers::AdManager;
    // The result is not checked, so the ad is requested even in a scene without this popup. The
    // reward function is only passed on, not run here.
    Open("AdTestPopup");
    AdManager::Instance()->ShowAdWithActionCallback(std::move(rewardFunc), AdManager::Earn_Energy,
                                                    AdManager::AdType::Rewarded);
}

void PopupManager::OpenLivesPanelPopup() {
    Open("Lives");
    // Comes after Open, so a listener that subscribes when the panel becomes active is notified
    // too.
    Quorvane::Common::TimeBasedLifeSystem::LivesManager::Instance()->notifyAll();
}

void PopupManager::OpenBuyPowerUpPopup(const std::string& name) {
    if (const auto popup = ComponentOn<BuyPowerUp>(Open("BuyPowerUp"))) popup->SetPowerUp(name, BattlePowerUpCategory);
}

void PopupManager::OpenPowerupADPanelPopup() {
    constexpr std::pair<float, const char*> DrawnAbove[] = {
        {0.8f, "BOMBSHOWER"}, {0.7f, "EXPLOSIVEAMMO"}, {0.5f, "TIMESTOPPER"}};
    const auto popup = ComponentOn<BuyPowerUp>(Open("ADPowerup"));
    if (!popup) return;
    const float draw = Random::Fraction();
    for (const auto& [threshold, name] : DrawnAbove) {
        if (draw > threshold) return popup->SetPowerUp(name, BattlePowerUpCategory);
    }
}

void PopupManager::OpenAreUSureForBattlePopup(Action openMission) {
    if (const auto popup = ComponentOn<AreUSureForBattle>(Open("AreUSureForBattle"))) {
        popup->AddListenerContinueButton(std::move(openMission));
    }
}

void PopupManager::OpenWeaponTooWeakPopup(Action openMission) {
    if (const auto popup = ComponentOn<WeaponTooWeak>(Open("WeaponTooWeakPopup"))) {
        popup->continueButton->onClick.Subscribe(popup, std::move(openMission));
    }
}

void PopupManager::OpenLoosingProgressPopUp(bool isVolunterAcces) {
    const int32_t cycle = StatisticsManager::Instance()->GetInteger("SessionCycle");
    // The test for zero is needed because 0 % 4 is 0 as well. A count of 4 is due, 0 and 6 are
    // not, and the player must also be anonymous and in the main scene.
    const bool isDue = cycle != 0 && cycle % CyclesBetweenGuestWarnings == 0 && IsInMainScene() &&
                       Preferences::GetString("SignUpType", "") == "Anonymous";
    // Moves the count off its multiple, say from 4 to 5, so that another call right after this one
    // is no longer due. A popup asked for by the player opens whatever the count is.
    if (isDue) StatisticsManager::Instance()->ChangeDeltaInteger("SessionCycle", 1);
    if (isDue || isVolunterAcces) Open("LoosingProgressPopUp");
}

void PopupManager::OpenSensitivityPopup() {
    // Only a count of exactly 2 qualifies, so the popup is not made up for at 3 or later. The
    // preference is read here but not set.
    const bool isDue = StatisticsManager::Instance()->GetInteger("TotalPlays") == PlaysBeforeSensitivityPopup;
    if (isDue && IsInMainScene() && !Preferences::Has("SEENSENSITIVITYPOPUP")) Open("SensitivityPopUp");
}

}  // namespace UI::MainScreen::Popups
