#pragma once

#include "engine/data/asset.h"
#include "engine/scene/node_template.h"
#include "game/battle/units/infantry/troop_types.h"

/// How often each kind of soldier comes as a veteran in one stage of the campaign.
struct StageLevelRatios {
    DECLARE_RECORD(StageLevelRatios);

    struct EnemyTypeWithLevelRatios {
        DECLARE_RECORD(EnemyTypeWithLevelRatios);

        int32_t GetRandomLevelIndex() const;

        Enemy::Nav_AI::TroopTypes type = Enemy::Nav_AI::TroopTypes::Rifleman;
        int32_t level1 = 0;
        int32_t level2 = 0;
    };

    std::vector<EnemyTypeWithLevelRatios> enemyTypeWithLevelRatios;
};

/// Says which template a soldier of each kind uses, so that later stages field stronger men.
class SpawnManagerSettingProfile : public Asset {
    DECLARE_TYPE(SpawnManagerSettingProfile, Asset);

public:
    Template GetLeveledEnemyTemplateByType(Enemy::Nav_AI::TroopTypes type) const;

private:
    int32_t DrawLevel(Enemy::Nav_AI::TroopTypes type) const;

    std::vector<::StageLevelRatios> StageLevelRatios;
    std::vector<Template> RiflemanLevelTemplates, MachinegunnerLevelTemplates, GrenadierLevelTemplates,
        RocketeerLevelTemplates, SniperLevelTemplates, FlameThrowerLevelTemplates, EventManLevelTemplates,
        EventMan2LevelTemplates;
};
