/*
 * Runs the screen of a lost battle: it dims the backdrop, fades the choices in after a pause, and
 * can restart the battle with a power-up earned from an ad. The ad's callback picks a grade by
 * chance, adds the item to the inventory, notes it in the run-time data and reloads the active
 * scene.
 */
#include "game/battle/flow/result/views/you_died_ui.h"

#include "engine/base/random.h"
#include "game/battle/flow/result/battle_records.h"
#include "game/battle/flow/result/views/backdrop.h"
#include "game/core/game_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/economy/ads/ad_manager.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/items/item_helper.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/popup_manager.h"

namespace UI {
namespace {

using Grade = Game::Inventory::Item::ItemGrade;
using MainScreen::Popups::PopupManager;
using Managers::AdManager;

constexpr float FadeDelay = 3, FadeSeconds = 3;

}  // namespace

DEFINE_TYPE(YouDiedUI) {
    FIELD(restartText).Required();
    FIELD(restartImage).Required();
    FIELD(homeText).Required();
    FIELD(homeImage).Required();
    FIELD(exitImage).Required();
    FIELD(bgImage).Required();
    OPERATION(OpenPowerupAd);
    OPERATION(GetAnEnergy);
    OPERATION(StartFadeInSequence);
    OPERATION(FadeIn);
}

void YouDiedUI::OnEnable() {
    DimBackdrop(bgImage);
    // Ends the loan of the battle just lost; RestartWithPowerup sets the flag again if another ad
    // is watched.
    RunTimeDataManager::RTDInstance().usingAdPowerups = false;
    StartFadeInSequence();
}

Routine YouDiedUI::FadeInSequence() {
    // The choices start to appear after 3 seconds, about when the backdrop has finished dimming,
    // and are opaque after 6.
    co_await Seconds(FadeDelay);
    FadeIn(FadeSeconds);
}

void YouDiedUI::FadeIn(float duration) {
    for (const Ref<Graphic> graphic : {restartImage, restartText, homeText, homeImage, exitImage}) {
        // Only the alpha's end value is given, so the graphics have to start transparent for a
        // fade to be seen.
        Tween::To(AlphaOf(graphic), 1, duration);
    }
}

void YouDiedUI::GetAnEnergy() { PopupManager::Instance()->OpenLivesPanelPopup(); }

void YouDiedUI::OpenPowerupAd() {
    PopupManager::Instance()->ClosePopup();
    AdManager::Instance()->ShowAdWithActionCallback(OwnedBy(this, [] { RestartWithPowerup(); }),
                                                    AdManager::Earn_Powerup, AdManager::AdType::Rewarded);
}

Grade YouDiedUI::GradeOfLentPowerup(float roll) {
    constexpr float TimeStopperUpTo = 0.7f, BombShowerUpTo = 0.8f;
    // The bounds are running totals, not separate chances: an even roll gives Tier1 in 70% of
    // cases, Tier3 in 10% and Tier2 in 20%. A roll of 0.75 gives Tier3 and 0.9 gives Tier2.
    if (roll <= TimeStopperUpTo) return Grade::Tier1;
    return roll <= BombShowerUpTo ? Grade::Tier3 : Grade::Tier2;
}

void YouDiedUI::RestartWithPowerup() {
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger("LevelRewardCount", 1);
    BattleRecords::SendAd("PowerUp");
    // Takes the first power-up of the grade; at() throws if the grade has none.
    const auto item = Game::Inventory::ItemHelper::GetPowerups(GradeOfLentPowerup(Random::Fraction())).at(0);
    Game::Inventory::GeneralInventory::AddItem(item);
    RunTimeData& blackboard = RunTimeDataManager::RTDInstance();
    blackboard.adPowerupItemName = item->itemName;
    blackboard.usingAdPowerups = true;
    // Comes last, so that the item and the run-time data are in place before the scene loads
    // again.
    Managers::GameManager::Instance()->LoadScene(Scenes::ActiveName());
}

}  // namespace UI
