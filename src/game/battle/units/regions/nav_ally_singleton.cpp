/*
 * Keeps the allied line supplied and its regions thinned out. A repeating call passes the
 * permanent regions to the rebalancing, while SendRandomAllyToFront, called directly or through
 * the sendButton flag, starts a waiting reserve ally. Once the reserve is empty it calls up all
 * the allies still owed instead.
 */
#include "game/battle/units/regions/nav_ally_singleton.h"

#include "game/battle/units/allies/allied_controller.h"
#include "game/battle/units/regions/nav_ally_region.h"
#include "game/battle/units/shooting_tracker_singleton.h"

namespace {
constexpr float FirstCheckDelay = 10;
constexpr float CheckInterval = 5;
constexpr float LongestSummonDelay = 2;
}  // namespace

DEFINE_TYPE(NavAllySingleton) {
    FIELD(allyPipeline);
    FIELD(sendButton);
    FIELD(backAllySoldiers);
    FIELD(spawnedAllyCount).RunTime();
    OPERATION(AddAllyRegion);
    OPERATION(AddTemporaryAllyRegion);
    OPERATION(SendRandomAllyToFront);
}

void NavAllySingleton::OnCreate() {
    BecomeInstance();
    _currentIndex = Random::Range(0, Count(_allyRegions));
    CallEvery(FirstCheckDelay, CheckInterval, &NavAllySingleton::CheckCurrentAllyRegion);
}

void NavAllySingleton::OnStart() {
    // A pipeline of 12 with 3 in reserve and 4 already tracked leaves 5 to call up.
    _allyCountRemaining =
        TotalAllyCount() - Count(backAllySoldiers) - Count(ShootingTrackerSingleton::Instance()->AllAllies());
}

void NavAllySingleton::OnFrame() {
    // The flag is cleared as it is read, so setting it once sends once and not on every frame.
    if (std::exchange(sendButton, false)) SendRandomAllyToFront();
}

NavAllySingleton::Regions NavAllySingleton::AllRegions() const {
    Regions all = _allyRegions;
    all.insert(all.end(), _temporaryAllyRegions.begin(), _temporaryAllyRegions.end());
    return all;
}

int32_t NavAllySingleton::TotalAllyCount() const {
    int32_t total = 0;
    for (const AllyPipelineManager::AllyPack& pack : allyPipeline) total += pack.amount;
    return total;
}

void NavAllySingleton::CheckCurrentAllyRegion() { RebalanceNextRegion(_allyRegions, _currentIndex); }

void NavAllySingleton::SendRandomAllyToFront() {
    if (!backAllySoldiers.empty()) {
        const Ref<AlliedController> ally = Random::Pick(backAllySoldiers);
        // He leaves the reserve before he moves, so a later call cannot pick him again.
        std::erase(backAllySoldiers, ally);
        ally->StartMoving();
        return;
    }
    // With no reserve left on the road, every ally still owed is called up within a moment.
    for (; _allyCountRemaining > 0; --_allyCountRemaining) {
        CallAfter(Random::Range(0.0f, LongestSummonDelay), &NavAllySingleton::SummonAlly);
    }
}
