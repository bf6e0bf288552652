/*
 * Picks the template for a soldier in two steps: the current stage's ratios yield a level index of
 * 0 or 1, and that index selects from the template list of his kind. The stage is read from
 * LevelProgressManager at each request, so the same call can give other odds later in the
 * campaign.
 */
#include "game/battle/units/spawning/spawn_manager_setting_profile.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/progression/levels/level_progress_manager.h"

using Enemy::Nav_AI::TroopTypes;

DEFINE_TYPE(StageLevelRatios::EnemyTypeWithLevelRatios) {
    // Here `type` is the descriptor being filled, while `&Self::type` names the record's own
    // member.
    type.AddField<&Self::type>("type");
    FIELD(level1);
    FIELD(level2);
}

int32_t StageLevelRatios::EnemyTypeWithLevelRatios::GetRandomLevelIndex() const {
    // The top is excluded: with level1 = 3 and level2 = 1 the draw is 0 to 3, so 0, 1 and 2 give
    // index 0 and only 3 gives index 1.
    return Random::Range(0, level1 + level2) < level1 ? 0 : 1;
}

DEFINE_TYPE(StageLevelRatios) { FIELD(enemyTypeWithLevelRatios).Main(); }

DEFINE_TYPE(SpawnManagerSettingProfile) {
    FIELD(StageLevelRatios);
    FIELD(RiflemanLevelTemplates);
    FIELD(MachinegunnerLevelTemplates);
    FIELD(GrenadierLevelTemplates);
    FIELD(RocketeerLevelTemplates);
    FIELD(SniperLevelTemplates);
    FIELD(FlameThrowerLevelTemplates);
    FIELD(EventManLevelTemplates);
    FIELD(EventMan2LevelTemplates);
}

int32_t SpawnManagerSettingProfile::DrawLevel(TroopTypes type) const {
    const int32_t stage = Game::Levels::LevelProgressManager::Instance()->CurrentStageIndex();
    // The first entry for the kind decides, and a kind without one gets level 0. A stage index
    // past the end of the list throws.
    for (const auto& ratios : StageLevelRatios.at(static_cast<size_t>(stage)).enemyTypeWithLevelRatios) {
        if (ratios.type == type) return ratios.GetRandomLevelIndex();
    }
    return 0;
}

Template SpawnManagerSettingProfile::GetLeveledEnemyTemplateByType(TroopTypes type) const {
    // Drawn before the switch, so even the event men, who use entry 0 whatever the level, need
    // ratios for the current stage.
    const auto level = static_cast<size_t>(DrawLevel(type));
    switch (type) {
        case TroopTypes::Sniper: return SniperLevelTemplates.at(level);
        case TroopTypes::Rifleman: return RiflemanLevelTemplates.at(level);
        case TroopTypes::Grenadier: return GrenadierLevelTemplates.at(level);
        case TroopTypes::Rocketeer: return RocketeerLevelTemplates.at(level);
        case TroopTypes::Flamethrower: return FlameThrowerLevelTemplates.at(level);
        case TroopTypes::MachineGunner: return MachinegunnerLevelTemplates.at(level);
        case TroopTypes::Eventman: return EventManLevelTemplates.at(0);
        case TroopTypes::SecondEventman: return EventMan2LevelTemplates.at(0);
        default: Log::Error("Not Implemented level troop type"); return {};
    }
}
