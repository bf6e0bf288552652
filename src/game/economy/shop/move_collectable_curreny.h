/*
 * Declares the component behind one flight: Animate is the way in, and Play, SpawnIcon and Fly are
 * its steps.
 */
#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "game/economy/shop/collectable_type.h"

class Picture;
class SoundClip;

/// One flight of currency icons across the screen, which removes itself when they have landed.
class MoveCollectableCurreny : public Component {
    DECLARE_TYPE(MoveCollectableCurreny, Component);

public:
    void Animate(CollectableType type, Vec3 startPoint, Vec3 destination, int32_t collectableCount, Vec2 imageSize);

private:
    Routine Play(std::shared_ptr<Picture> sprite, Vec3 destination, int32_t count, Vec2 imageSize);
    Ref<SceneNode> SpawnIcon(const std::shared_ptr<Picture>& sprite, Vec2 imageSize);
    void Fly(Ref<SceneNode> icon, Vec3 destination, float delay);

    Template iconTemplate;
    Ease easeTypeStart = Ease::InExpo;
    Ease easeTypeEnd = Ease::OutExpo;
    float moveDuration = 1.5f;
    float scaleDuration = 0.5f;
    float oppacityDuration = 0.5f;
    float startOppacity = 0.5f;
    // Seconds shared by all the icons, not the gap between two: with 10 icons they appear 0.01 s
    // apart.
    float delayBetweenCollectables = 0.1f;
    // How far an icon may appear from the start along each axis.
    float spreadRadius = 20;
    float midSpreadRange = 30;
    std::shared_ptr<Picture> coinSprite, gemSprite, energySprite;
    std::shared_ptr<SoundClip> coinAudio, gemAudio, energyAudio;
    // Set by Animate for the routine; one instance therefore serves one flight at a time.
    Vec3 startPos;
};
