#include "game/devtools/graphs/graph_toggler.h"

#include "game/core/settings/common_settings.h"

DEFINE_TYPE(GraphToggler) {}

void GraphToggler::UpdateSettings() {
    const bool shown = CommonSettingsManager::CommonSettingsInstance().showDifficultyGraphs;
    for (const Ref<SceneNode>& panel : Node()->Children()) panel->SetActive(shown);
}
