#pragma once

#include "engine/scene/component.h"

/// The tuning of one battle scene, as its profile, its component and its developer file all hold it.
struct SceneTuning {
    enum class SpawnSystemType { Groups, Random };

    Vec2 TurningAngleLimits;
    float starterXeuler = 0;
    float angleLimitXoffset = 0;
    SpawnSystemType spawnSystemType = SpawnSystemType::Groups;
    float chanceToChangeRegionAfterShooting = 0;
    float chanceToGoForFurtherRegion = 0;
    int32_t allyCount = 0;
    float moveSpeed = 0;
    float damageToPlayerMultiplier = 0;
    float defaultEnemyDamageMultiplier = 1;
    float defaultAllyDamageMultiplier = 1;
    int32_t allyShootingStartDelay = 10;
    float initialCooldown = 0;
    float areaRadius = 0;
    int32_t enemiesToKill = 0;
    float Boost_BarrellDamageRadius = 0;
    float Boost_ClaymoreDamageRadius = 0;
    float Boost_MineDamageRadius = 0;
    float Boost_BarrellDamage = 0;
    float Boost_ClaymoreDamage = 0;
    float Boost_MineDamage = 0;
    float Pwup_GiantBombDamageRadius = 0;
    float Pwup_MultipleBombDamageRadius = 0;
    float Pwup_SoloBombDamageRadius = 0;
    float Pwup_GiantBombDamage = 0;
    float Pwup_MultipleBombDamage = 0;
    float Pwup_SoloBombDamage = 0;
    int32_t PrimaryAmmoCount = 0;
    int32_t SecondaryAmmoCount = 0;
    int32_t Pwup_GiantBombCount = 0;
    int32_t Pwup_MultipleBombCount = 0;
    int32_t Pwup_SoloBombCount = 0;
};

/// A scene's tuning as content gives it, in ScriptObjects/SceneSettings under the scene's name.
class SceneSettingsProfile : public Asset, public SceneTuning {
    DECLARE_TYPE(SceneSettingsProfile, Asset);

public:
    /// The scene's own, or else the default.
    static std::shared_ptr<SceneSettingsProfile> OfScene(const std::string& sceneName);
};

/// The tuning of the running scene: its profile's, unless the developer tools saved another.
class SceneSettings : public Component, public SceneTuning, public HasInstance<SceneSettings> {
    DECLARE_TYPE(SceneSettings, Component);

public:
    /// The scene's tuning or the common settings changed, and their readers should apply them again.
    static inline PerRun<Event<>> DataChanged;

    static void InvokeDataChanged() { DataChanged->Raise(); }
    void DoLoad();
    void DoSave();

private:
    void OnCreate() override;
    void OnStart() override { DoLoad(); }
    void LoadDefaultValuesFromProfile();
    void LoadDataFromDevice();
    void SaveDataToDevice();
    SceneTuning& Tuning() { return *this; }
};
