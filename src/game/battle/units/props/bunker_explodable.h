#pragma once

#include "engine/scene/component.h"

class SoundClip;

/// A bunker that blows up, on a timer or when its machine gun is lost.
class BunkerExplodable : public Component {
    DECLARE_TYPE(BunkerExplodable, Component);

public:
    void ExplodeWithDelay(float delay);

private:
    void OnStart() override;
    Routine Explode();

    bool explodeWithTime = false;
    float explodeTime = 0;
    Template explosionFx;
    Ref<SceneNode> explosionSpawnPos;
    std::shared_ptr<SoundClip> explosionSound;
    Ref<SceneNode> alliedBrowning;
};
