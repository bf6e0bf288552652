/*
 * Supplies the rows that tie each tab's widget names to fields of the common settings or of the
 * scene's tuning. DevMenuTab walks these rows to fill the widgets and to write them back, so
 * adding a setting here needs no other code, just a widget of the matching name. The rows hold raw
 * pointers and references into the records, so they are built anew at each call and must not be
 * kept beyond the scene.
 */
#include "game/devtools/menu/dev_menu_tabs.h"

#include "game/core/settings/common_settings.h"
#include "game/core/settings/scene_settings.h"

namespace {

CommonSettings& Common() { return CommonSettingsManager::CommonSettingsInstance(); }
// Dereferences the instance, so a scene with tuning must be running; ToggleMenu checks this before
// it opens the menu.
SceneSettings& Tuning() { return *SceneSettings::Instance(); }

}  // namespace

DEFINE_TYPE(ControlsTab) {}
DEFINE_TYPE(SoldiersTab) {}
DEFINE_TYPE(BoostersTab) {}
DEFINE_TYPE(PowerupsTab) {}
DEFINE_TYPE(EnvironmentTab) {}
DEFINE_TYPE(InventoryTab) {}

// The two angle limits are the x and y of one field, each on its own slider. ChoiceOf casts
// between option index and enumeration value, so option 2 stores the enumerator whose value is 2,
// and the options must follow the enumeration's order.
std::vector<DevMenuTab::Setting> ControlsTab::Settings() {
    return {
        {"Sensitivity", &Common().Sensitivity},
        {"ZoomMultiplier", &Common().ZoomMultiplier},
        {"AngleLimitsX", &Tuning().TurningAngleLimits.x},
        {"AngleLimitsY", &Tuning().TurningAngleLimits.y},
        {"ControlMode", ChoiceOf(Common().CurrentControlMode)},
        {"AssistEnableToggle", &Common().AimAssistEnabled},
        {"UpdateMode", ChoiceOf(Common().AssistUpdateMode)},
        {"Aggressiveness", &Common().Aggressiveness},
        {"AssisterRadius", &Common().AssisterRadius},
        {"AssisterDistance", &Common().AssisterDistance},
    };
}

// The pointer type picks the widget: turning a number into a bool would make the base look for a
// toggle named exactly like the row, with no suffix. The two ShownOnly rows change no record.
std::vector<DevMenuTab::Setting> SoldiersTab::Settings() {
    return {
        {"chancetolookforfurther", &Tuning().chanceToGoForFurtherRegion},
        {"chancetochangeregion", &Tuning().chanceToChangeRegionAfterShooting},
        {"allyCount", &Tuning().allyCount},
        {"moveSpeed", &Tuning().moveSpeed},
        {"dynamicDifficultyEnableToggle", &Common().activateDynamicDifficulty},
        // This switch shows the difficulty graphs, not the frame-rate monitor.
        {"showGraphs", &Common().showDifficultyGraphs},
        {"difficultyProfile", ChoiceOf(Common().difficultyProfile)},
        {"graph", ChoiceOf(Common().graphName)},
        {"shotsForAllyDeath", ShownOnly{}},
        {"shotsForEnemyDeath", ShownOnly{}},
    };
}

// The row names are lookup keys, so "BarrellDamage" must keep its spelling to find
// "BarrellDamageSlider".
std::vector<DevMenuTab::Setting> BoostersTab::Settings() {
    return {
        {"MineDamage", &Tuning().Boost_MineDamage},         {"MineRadius", &Tuning().Boost_MineDamageRadius},
        {"ClaymoreDamage", &Tuning().Boost_ClaymoreDamage}, {"ClaymoreRadius", &Tuning().Boost_ClaymoreDamageRadius},
        {"BarrellDamage", &Tuning().Boost_BarrellDamage},   {"BarrellRadius", &Tuning().Boost_BarrellDamageRadius},
    };
}

// Widget and field names differ here: "SoloBombRadius" drives Pwup_SoloBombDamageRadius. Renaming
// a field leaves the widget lookup untouched.
std::vector<DevMenuTab::Setting> PowerupsTab::Settings() {
    return {
        {"SoloBombDamage", &Tuning().Pwup_SoloBombDamage},
        {"SoloBombRadius", &Tuning().Pwup_SoloBombDamageRadius},
        {"MultipleBombDamage", &Tuning().Pwup_MultipleBombDamage},
        {"MultipleBombRadius", &Tuning().Pwup_MultipleBombDamageRadius},
        {"GiantBombDamage", &Tuning().Pwup_GiantBombDamage},
        {"GiantBombRadius", &Tuning().Pwup_GiantBombDamageRadius},
    };
}

// Draws on both records: the killer, missing and raycast cooldowns are common settings, the other
// three rows belong to the scene.
std::vector<DevMenuTab::Setting> EnvironmentTab::Settings() {
    return {
        {"InitialCooldown", &Tuning().initialCooldown},
        {"KillerMortarCooldown", &Common().killerMortarCooldown},
        {"MissingMortarCooldown", &Common().missingMortarCooldown},
        {"RaycastCooldown", &Common().raycastCooldown},
        {"AreaRadius", &Tuning().areaRadius},
        {"EnemiesToKill", &Tuning().enemiesToKill},
    };
}

std::vector<DevMenuTab::Setting> InventoryTab::Settings() {
    return {
        {"PrimaryAmmo", &Tuning().PrimaryAmmoCount},       {"SecondaryAmmo", &Tuning().SecondaryAmmoCount},
        {"SoloBombCount", &Tuning().Pwup_SoloBombCount},   {"MultipleBombCount", &Tuning().Pwup_MultipleBombCount},
        {"GiantBombCount", &Tuning().Pwup_GiantBombCount},
    };
}
