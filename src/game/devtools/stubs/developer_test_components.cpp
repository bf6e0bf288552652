/*
 * Gives developers shortcuts for a running scene: made-up ammunition events, flying coins, a coin
 * grant and a swap of hero models. Some run as operations called on demand, others poll a key or
 * the chosen hero from their frame or physics callbacks. Coins and the chosen hero go through
 * shared manager instances, while the ammunition events leave on channels held in the component's
 * own fields.
 */
#include "game/devtools/stubs/developer_test_components.h"

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "game/battle/player/heroes/hero.h"
#include "game/economy/shop/move_collectable_curreny_manager.h"
#include "game/ui/framework/ui_data_mediator.h"

namespace {

constexpr std::string_view TestMissionCode = "M0001";
constexpr int32_t CoinsFlown = 10;
constexpr int32_t CoinsGranted = 5000;

void RaiseAmmoSpent(const std::shared_ptr<GameEvents::Events::AmmoSpentEvent>& channel, int32_t most) {
    if (!channel) return;
    GameEvents::EventModels::AmmoSpentEventModel spent;
    spent.ammoSpent = Random::Range(1, most + 1);
    spent.missionCode = std::string(TestMissionCode);
    channel->Raise(spent);
}

}  // namespace

// The type keeps the dotted name _Developers.Orrin.TestScript, leading underscore and all.
namespace _Developers::Orrin {  // NOLINT(bugprone-reserved-identifier)

DEFINE_TYPE(TestScript) {
    FIELD(primaryAmmoSpentEvent);
    FIELD(secondaryAmmoSpentEvent);
    OPERATION(InvokePrimaryAmmoSpentEvent);
    OPERATION(InvokeSecondaryAmmoSpentEvent);
}

void TestScript::InvokePrimaryAmmoSpentEvent() { RaiseAmmoSpent(primaryAmmoSpentEvent, 299); }
void TestScript::InvokeSecondaryAmmoSpentEvent() { RaiseAmmoSpent(secondaryAmmoSpentEvent, 4); }

}  // namespace _Developers::Orrin

DEFINE_TYPE(TestFlyCoin) { OPERATION(TestFly); }

void TestFlyCoin::TestFly() {
    MoveCollectableCurrenyManager::Instance()->SpawnCollectableCurreny(CollectableType::Coin, Node()->Position(),
                                                                       CoinsFlown);
}

DEFINE_TYPE(TestAmountChange) { FIELD(coinStart).Required(); }

void TestAmountChange::OnFrame() {
    if (!Input::WasPressed(Key::Space)) return;
    MoveCollectableCurrenyManager::Instance()->SpawnCollectableCurreny(CollectableType::Coin, coinStart->Position(),
                                                                       CoinsFlown);
    // The grant is a call of its own, so its amount does not depend on how many coins fly.
    UIDataMediator::Instance()->AddCoins(CoinsGranted);
}

DEFINE_TYPE(TestSingleton) { FIELD(PositionToShoot); }

DEFINE_TYPE(temporaryHeroChanger) {
    FIELD(heroes).Required();
    FIELD(oldId).RunTime();
}

void temporaryHeroChanger::OnPhysicsStep() {
    const auto hero = UIDataMediator::Instance()->GetChosenHero();
    const int32_t id = hero ? hero->id : 0;
    // No chosen hero counts as id 0. Since oldId starts at -1, the first step with id 0 still sets
    // the models.
    if (id == oldId) return;
    // Hiding them all first leaves a single model shown. Id 0 picks entry 0 and id 7 picks entry
    // 1, so the list needs two entries: at() throws past the end.
    for (const Ref<SceneNode>& model : heroes) model->SetActive(false);
    heroes.at(id != 0 ? 1 : 0)->SetActive(true);
    oldId = id;
}
