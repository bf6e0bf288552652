/*
 * Makes one text node per call under this manager's own node, has its FloatingText follow the
 * target, and destroys it after textDuration.
 */
#include "game/battle/flow/hud/floating_text_manager.h"

#include "game/battle/flow/hud/indicators/floating_text.h"
#include "game/battle/player/camera/camera_manager.h"

DEFINE_TYPE(FloatingTextManager) {
    FIELD(textTemplate).Required();
    FIELD(textDuration);
}

void FloatingTextManager::SummonText(const std::string& content, Ref<SceneNode> target) {
    if (!textTemplate) return;
    const auto text = Instantiate(textTemplate, Node());
    // The text gets the same duration as the destruction below, so its fade fills its whole life.
    text->Get<FloatingText>()->Show(content, target, CameraManager::Instance()->MainCamera(), textDuration);
    text->DestroyAfter(textDuration);
}
