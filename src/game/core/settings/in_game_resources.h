#pragma once

#include "game/core/singleton.h"

class SpawnManagerSettingProfile;
class SpriteDatabase;

/// Carries two assets of the first scene through the whole run.
class InGameResources : public AutoCleanupSingleton<InGameResources> {
    DECLARE_TYPE(InGameResources, AutoCleanupSingleton<InGameResources>);

public:
    std::shared_ptr<SpawnManagerSettingProfile> spawnManagerStageSettings;
    std::shared_ptr<SpriteDatabase> spriteDatabase;

private:
    void OnCreate() override;

    static inline PerRun<bool> CreatedInGameResources;
};
