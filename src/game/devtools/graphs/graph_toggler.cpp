/*
 * Shows or hides the panels under its node on start and whenever the scene settings report a
 * change, and then has their curves loaded again.
 */
#include "game/devtools/graphs/graph_toggler.h"

#include "game/core/settings/common_settings.h"
#include "game/core/settings/scene_settings.h"
#include "game/devtools/graphs/graph_getter.h"

DEFINE_TYPE(GraphToggler) { OPERATION(UpdateSettings); }

void GraphToggler::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    SceneSettings::DataChanged->Subscribe(this, &GraphToggler::UpdateSettings);
}

void GraphToggler::UpdateSettings() {
    const bool shown = CommonSettingsManager::CommonSettingsInstance().showDifficultyGraphs;
    for (const Ref<SceneNode>& panel : Node()->Children()) panel->SetActive(shown);
    // Runs after all panels have been switched; those without a GraphGetter are passed over.
    for (const Ref<SceneNode>& panel : Node()->Children()) {
        if (const Ref<GraphGetter> curve = panel->Get<GraphGetter>()) curve->UpdateGraph();
    }
}
