/*
 * Reads the graphics choice from the game manager at start, then switches depth of field in each
 * listed profile that has it and turns the scene's volume on or off.
 */
#pragma once

#include "game/core/singleton.h"

class PostProfile;
class PostVolume;

/// Applies the player's graphics settings to the scene's post-processing.
class GraphicsSettingsManager : public AutoCleanupSingleton<GraphicsSettingsManager> {
    DECLARE_TYPE(GraphicsSettingsManager, AutoCleanupSingleton<GraphicsSettingsManager>);

public:
    void ToggleDepthOfFiled(bool toggle);
    void SetPostProcessQuality();

private:
    void OnStart() override;

    Ref<PostVolume> volume;
    std::vector<std::shared_ptr<PostProfile>> profilesToApply;
};
