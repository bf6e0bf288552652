/*
 * Fills the running scene's tuning in two layers: on creation from the content profile, and on
 * start from a developer file if one was saved. The common settings are loaded and saved along
 * with it. `DataChanged` is raised after each load or save, so listeners read values that are
 * already in place.
 */
#include "game/core/settings/scene_settings.h"

#include "engine/scene/scenes.h"
#include "game/core/save/save_store.h"
#include "game/core/settings/common_settings.h"

namespace {

// Shared by the profile and the component, so both register the same fields; a new tuning member
// needs its line only here.
template <class Self>
void AddTuningFields(TypeBuilder<Self>& type) {
    FIELD(TurningAngleLimits);
    FIELD(starterXeuler);
    FIELD(angleLimitXoffset);
    FIELD(spawnSystemType);
    FIELD(chanceToChangeRegionAfterShooting);
    FIELD(chanceToGoForFurtherRegion);
    FIELD(allyCount);
    FIELD(moveSpeed);
    FIELD(damageToPlayerMultiplier);
    FIELD(defaultEnemyDamageMultiplier);
    FIELD(defaultAllyDamageMultiplier);
    FIELD(allyShootingStartDelay);
    FIELD(initialCooldown);
    FIELD(areaRadius);
    FIELD(enemiesToKill);
    FIELD(Boost_BarrellDamageRadius);
    FIELD(Boost_ClaymoreDamageRadius);
    FIELD(Boost_MineDamageRadius);
    FIELD(Boost_BarrellDamage);
    FIELD(Boost_ClaymoreDamage);
    FIELD(Boost_MineDamage);
    FIELD(Pwup_GiantBombDamageRadius);
    FIELD(Pwup_MultipleBombDamageRadius);
    FIELD(Pwup_SoloBombDamageRadius);
    FIELD(Pwup_GiantBombDamage);
    FIELD(Pwup_MultipleBombDamage);
    FIELD(Pwup_SoloBombDamage);
    FIELD(PrimaryAmmoCount);
    FIELD(SecondaryAmmoCount);
    FIELD(Pwup_GiantBombCount);
    FIELD(Pwup_MultipleBombCount);
    FIELD(Pwup_SoloBombCount);
}

}  // namespace

DEFINE_TYPE(SceneSettingsProfile) {
    type.Folder("ScriptObjects/SceneSettings");
    AddTuningFields(type);
}

DEFINE_TYPE(SceneSettings) {
    type.CreationOrder(-100);
    type.StartOrder(-300);
    AddTuningFields(type);
    OPERATION(DoSave);
}

void SceneSettings::OnCreate() {
    BecomeInstance();
    LoadDefaultValuesFromProfile();
}

std::shared_ptr<SceneSettingsProfile> SceneSettingsProfile::OfScene(const std::string& sceneName) {
    const auto own = Assets::Load<SceneSettingsProfile>("ScriptObjects/SceneSettings/" + sceneName);
    // A scene named Desert gets `ScriptObjects/SceneSettings/Desert` if that exists, and
    // `DefaultSceneSettings` if not. The result is empty only when both are missing, which makes
    // the component throw.
    return own ? own : Assets::Load<SceneSettingsProfile>("ScriptObjects/SceneSettings/DefaultSceneSettings");
}

void SceneSettings::LoadDefaultValuesFromProfile() {
    const auto profile = SceneSettingsProfile::OfScene(Scenes::ActiveName());
    if (!profile) throw std::runtime_error("the content has no DefaultSceneSettings");
    // Assigning through the `SceneTuning` reference copies the tuning alone and leaves the
    // component part of this object untouched.
    Tuning() = *profile;
}

void SceneSettings::DoLoad() {
    LoadDataFromDevice();
    InvokeDataChanged();
}

void SceneSettings::DoSave() {
    SaveDataToDevice();
    InvokeDataChanged();
}

void SceneSettings::LoadDataFromDevice() {
    CommonSettingsManager::LoadCommonSettingsInstance();
    // With no file for this scene, the values that `OnCreate` took from the profile stay.
    if (const auto saved = SaveStore::Load<SceneSettingsProfile>(Scenes::ActiveName())) Tuning() = *saved;
}

void SceneSettings::SaveDataToDevice() {
    // The file is read back as a `SceneSettingsProfile`, so the tuning is moved into one for
    // writing; the component itself is never saved.
    SceneSettingsProfile record;
    static_cast<SceneTuning&>(record) = Tuning();
    SaveStore::Write(Scenes::ActiveName(), record.Reflect());
    CommonSettingsManager::SaveCommonSettings();
}
