/*
 * Looks after the allied side of the battle: how many soldiers there are, how they arrive and what
 * happens as they fall. UpdateSettings fixes the total, a routine summons that many one by one,
 * and SetAllyCountLive publishes each new count and warns of losses. When no ally is left,
 * CheckLastStand flips the battle into its last stand and tells the enemy soldiers and the allied
 * guns. The live and total counts are shared by all these steps.
 */
#include "engine/base/random.h"
#include "game/battle/flow/ally_gun.h"
#include "game/battle/flow/combat_state.h"
#include "game/battle/flow/hud/info_box_in_game.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/units/allies/ally_pipeline_manager.h"
#include "game/battle/units/allies/nav_ally_controller.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/routes/route_movement_module.h"
#include "game/battle/units/routes/route_rotation_module.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/settings/scene_settings.h"
#include "game/progression/statistics/statistics_manager.h"

namespace Managers {
namespace {

using Message = InfoBoxItem::MessageType;
using Position = InfoBoxInGame::InfoBoxPosition;

constexpr float SecondsBetweenAllies = 0.5f;
constexpr float AllyTurnSpeed = 100;
constexpr float AllyWalkSpeed = 5;
constexpr int32_t FewAllies = 3;
constexpr float WarningSeconds = 1.5f;
constexpr float ShineSeconds = 3;

void CallForHelp(const std::string& text, Message type, Position position) {
    InfoBoxInGame::Instance()->CreateInfoBox(text, type, Color::White, position, WarningSeconds);
    PowerUpButtonManager::Instance()->ShineButtons(PowerUpButtonManager::ShineSource::Default);
}

/// `number` counts from 1.
Template AllyNumber(int32_t number) {
    const auto& packs = AllyPipelineManager::Instance()->allyPacks;
    // The packs are laid end to end. With packs of 3 and 2, number 4 passes the first, becomes 1,
    // and falls in the second.
    for (const auto& pack : packs) {
        if (pack.amount >= number) return pack.allyTemplate;
        number -= pack.amount;
    }
    // Numbers beyond the last pack, such as 6 in that example, fall back to the first pack's
    // template. There must be at least one pack, since at(0) throws on an empty list.
    Log::Info("Ally Pipeline overflowed");
    return packs.at(0).allyTemplate;
}

}  // namespace

void LevelManager::UpdateSettings() {
    // Assigns rather than adds, so calling it again discards whatever ChangeRemainingAllyCount has
    // added to the total.
    _totalAllyCount = SceneSettings::Instance()->allyCount + ShootingTrackerSingleton::Instance()->TotalAntiairCount;
}

Routine LevelManager::SummonStartingAllies() {
    // SummonAlly picks a random spawn point, so there must be one to pick from.
    if (_allySummonPoses.empty()) co_return;
    // Allied support raises the total and brings its own men, so the number is fixed here.
    for (const int32_t wanted = _totalAllyCount; AllyCountSummoned < wanted; ++AllyCountSummoned) {
        // The pause comes before each soldier, the first included: ten allies take about five
        // seconds.
        co_await Seconds(SecondsBetweenAllies);
        SummonAlly();
    }
}

void LevelManager::SummonAlly() {
    const Vec3 point = Random::Pick(_allySummonPoses)->Position();
    const Ref<SceneNode> ally = Utilities::ObjectPooler::Instance()->Spawn(AllyNumber(++spawnedAllyCount), point);
    // The number has already been used up here, so a failed spawn moves the next call on to the
    // following place in the packs.
    if (!ally) return;
    const auto turner = ally->Get<RouteRotationModule>();
    turner->RotateSpeed = AllyTurnSpeed;
    turner->SetEnabled(true);
    const auto mover = ally->Get<RouteMovementModule>();
    mover->StartMovement();
    mover->MoveSpeed = AllyWalkSpeed;
    ally->Get<TroopAnimationModule>()->SetWalking(true);
    ally->Get<NavAllyController>()->MoveNonRegion(point);
}

void LevelManager::SetAllyCountLive(int32_t count) {
    // The comparison needs the old count, so it is made before the new one is stored.
    const bool hasFallen = count < _allyCountLive;
    _allyCountLive = count;
    StatisticsManager::Instance()->SetInteger("AlliedLeft", count);
    if (hasFallen) WarnOfLosses();
}

void LevelManager::WarnOfLosses() {
    const auto warn = [this](const std::string& text, Message type) {
        CallForHelp(text, type, Position::Top);
        CallAfter(ShineSeconds, &LevelManager::StopShine);
    };
    // The division rounds down: of 9 allies, the warning comes when 4 are left. Without the test
    // on the total, a battle with no allies would match as 0 == 0.
    if (_totalAllyCount > 0 && _allyCountLive == _totalAllyCount / 2)
        warn("LOSING GET HELP!", Message::halfofalliedleft);
    // With a total of 6 or 7, half is also three, so both messages are sent for the same loss.
    if (_allyCountLive == FewAllies) warn("LOSING SOS!", Message::threealliedleft);
}

void LevelManager::StopShine() { States::CombatState::Instance()->StopShine(); }

// Moves both counts together, so 4 of 10 with a delta of 3 becomes 7 of 13. It bypasses
// SetAllyCountLive, so a negative delta raises no loss warning.
void LevelManager::ChangeRemainingAllyCount(int32_t delta) {
    _allyCountLive += delta;
    _totalAllyCount += delta;
}

void LevelManager::CheckLastStand() {
    // A battle that never had allies does not enter the last stand, since its total is 0.
    if (inLastStand || _allyCountLive > 0 || _totalAllyCount <= 0) return;
    // Set before anyone is told, so soldiers and guns that ask InLastStand() get true, and a call
    // back into this method ends at once.
    inLastStand = true;
    CallForHelp("LAST MAN STANDING", Message::lastmanstanding, Position::Middle);
    StatisticsManager::Instance()->SetInteger("LevelIsLastManStandingStart", 1);

    const auto field = ShootingTrackerSingleton::Instance();
    // The braced list holds copies of both lists, so a soldier leaving the tracker meanwhile
    // cannot upset the loop.
    for (const Nodes& enemies : {field->EnemyVanillaTransforms(), field->EnemySpecialTransforms()}) {
        for (const Ref<SceneNode> enemy : enemies) {
            if (const Soldier soldier = enemy ? enemy->Get<Enemy::Nav_AI::NavTroopController>() : Soldier()) {
                soldier->CheckLastStand();
            }
        }
    }
    for (const Ref<SceneNode> node : _allyBrownings) {
        if (const auto gun = node->Get<IAllyGun>()) gun->OnLastStand();
    }
}

void LevelManager::StopAllyGuns() {
    for (const Ref<SceneNode> node : _allyBrownings) {
        if (const auto gun = node->Get<IAllyGun>()) gun->OnCombatEnded();
    }
}

void LevelManager::UpdateAllyBar(bool isPlayer) {
    const auto player = Player::PlayerManagerSingleton::Instance();
    const auto battle = States::CombatState::Instance();
    if (!player || !battle) return;
    // The bar merges player and vehicle: 50 of 100 plus 100 of 200 shows as 150 of 300.
    battle->UpdateShieldSlider(static_cast<float>(player->PlayerCurHp + player->PlayerVehicleCurHp),
                               static_cast<float>(player->playerMaxHp + player->playerVehicleMaxHp), isPlayer);
}

}  // namespace Managers
