/*
 * Runs the offer shown when ammunition is gone. Enabling the node queues LoadInfo, which stops the
 * clock, hooks up the two buttons and fills in the texts; either button then restarts the clock
 * and hides the node. The opener must set Header, Info and BuyText before LoadInfo reads them.
 */
#include "game/battle/flow/hud/buy_prompt.h"

#include "engine/base/text.h"
#include "engine/ui/controls/button.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/core/game_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/ui/framework/ui_helper.h"

using Managers::GameManager;

namespace {

constexpr float OpeningSeconds = 0.25f;
constexpr float ReplayDelay = 0.75f;

}  // namespace

DEFINE_TYPE(BuyPrompt) {
    FIELD(AdditionAmount).RunTime();
    OPERATION(ReplayLevelNoAmmo);
    OPERATION(Exit);
}

void BuyPrompt::OnEnable() { CallAfter(OpeningSeconds, &BuyPrompt::LoadInfo); }

void BuyPrompt::OnDisable() {
    // A prompt closed before its 0.25 seconds are up must not stop the clock afterwards.
    CancelCall(&BuyPrompt::LoadInfo);
    for (const auto& button : {_continueAnyway, _buyButtonWithExtraAmmo}) {
        // LoadInfo subscribes anew at each opening, so without this a second opening would answer
        // one click twice. The buttons are null if LoadInfo has not run yet.
        if (button) button->onClick.UnsubscribeAll();
    }
}

void BuyPrompt::LoadInfo() {
    Time::SetScale(0);
    _continueAnyway = Node()->FindDescendant("ContinueAnywayButton")->Get<Button>();
    _continueAnyway->onClick.Subscribe(this, &BuyPrompt::ContinueAnyway);
    _buyButtonWithExtraAmmo = Node()->FindDescendant("BuyAmmoButton")->Get<Button>();
    _buyButtonWithExtraAmmo->onClick.Subscribe(this, &BuyPrompt::BuyExtraAmmo);

    // Without a current level the amount and the price keep their last values.
    if (const auto level = Game::Levels::LevelProgressManager::Instance()->CurrentLevel()) {
        AdditionAmount = std::to_string(level->ExtraPrimaryAmmo);
        Price = level->ExtraPrimaryPrice;
    }
    UIHelper::FindAndSetTextField(Node(), "HeaderText", Header);
    UIHelper::FindAndSetTextField(Node(), "InfoText", Info);
    UIHelper::FindAndSetTextField(Node(), "BuyAmmoText", BuyText);
    UIHelper::FindAndSetTextField(Node(), "PriceText", FormatNumber(Price));
}

void BuyPrompt::BuyExtraAmmo() {
    ContinueAnyway();
    Player::WeaponSystem::WeaponManager::Instance()->UpdateWeaponAmmo();
}

void BuyPrompt::ContinueAnyway() {
    Time::SetScale(1);
    Node()->SetActive(false);
}

void BuyPrompt::ReplayLevelNoAmmo() {
    // LoadInfo left the clock at 0, so it is set running before the delayed load is queued.
    Time::SetScale(1);
    CallAfter(ReplayDelay, &BuyPrompt::LoadScene);
}

void BuyPrompt::LoadScene() {
    GameManager::Instance()->LoadScene(GameManager::GetActiveSceneName());
    if (_continueAnyway) _continueAnyway->onClick.UnsubscribeAll();
}

void BuyPrompt::Exit() { GameManager::Instance()->LoadScene(GameManager::MainSceneName()); }
