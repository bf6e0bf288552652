#include "game/core/settings/graphics_settings_manager.h"

#include "engine/render/post_volume.h"
#include "game/core/game_manager.h"

DEFINE_TYPE(GraphicsSettingsManager) {
    FIELD(volume);
    FIELD(profilesToApply);
}

void GraphicsSettingsManager::OnStart() {
    // The profiles outlive the scene, but not the run: a new run must hear the saved choice again.
    ToggleDepthOfFiled(Managers::GameManager::Instance()->GetGraphicsValue()->DepthOfField);
    SetPostProcessQuality();
}

void GraphicsSettingsManager::ToggleDepthOfFiled(bool toggle) {
    for (const std::shared_ptr<PostProfile>& profile : profilesToApply) {
        if (profile->depthOfField) profile->depthOfField->active = toggle;
    }
}

void GraphicsSettingsManager::SetPostProcessQuality() {
    constexpr int32_t QualityWithoutPostProcessing = 1;
    if (!volume) return;
    volume->SetEnabled(Managers::GameManager::Instance()->GetGraphicsValue()->Quality != QualityWithoutPostProcessing);
}
