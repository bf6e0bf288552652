/*
 * Flies a handful of currency icons from a start point to a counter, with one sound. Animate
 * stores the start and launches the Play routine, which spawns the icons one after another and
 * gives each to Fly. The icons destroy themselves on arrival, and the component's node goes after
 * the last of them.
 */
#include "game/economy/shop/move_collectable_curreny.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/random.h"
#include "engine/render/picture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace {

// Each axis is drawn on its own, so the points fill a rectangle, flat at z 0.
Vec3 RandomizeVector(Vec3 reach) { return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y), 0}; }

}  // namespace

DEFINE_TYPE(MoveCollectableCurreny) {
    type.Needs<AudioSource>();
    FIELD(iconTemplate).Required();
    FIELD(easeTypeStart);
    FIELD(easeTypeEnd);
    FIELD(moveDuration);
    FIELD(scaleDuration);
    FIELD(oppacityDuration);
    FIELD(startOppacity);
    FIELD(delayBetweenCollectables);
    FIELD(spreadRadius);
    FIELD(midSpreadRange);
    FIELD(coinSprite);
    FIELD(gemSprite);
    FIELD(energySprite);
    FIELD(coinAudio);
    FIELD(gemAudio);
    FIELD(energyAudio);
}

void MoveCollectableCurreny::Animate(CollectableType type, Vec3 startPoint, Vec3 destination, int32_t collectableCount,
                                     Vec2 imageSize) {
    // Must be set before the routine starts, since SpawnIcon and Fly both read it.
    startPos = startPoint;
    StartRoutine(Play(ByKind(type, coinSprite, gemSprite, energySprite), destination, collectableCount, imageSize));
    Get<AudioSource>()->PlayOneShot(ByKind(type, coinAudio, gemAudio, energyAudio));
}

Routine MoveCollectableCurreny::Play(std::shared_ptr<Picture> sprite, Vec3 destination, int32_t count, Vec2 imageSize) {
    Cadence cadence;
    for (int32_t index = 0; index < count; ++index) {
        const float interval = delayBetweenCollectables / static_cast<float>(count);
        const Ref<SceneNode> icon = SpawnIcon(sprite, imageSize);
        co_await cadence.Seconds(interval);
        // The delay shrinks as the wait grows, so the icons appear in turn but leave together.
        // With 0.1 s and 4 icons the interval is 0.025 s: the first flies at 0.025 with a delay of
        // 0.1, the second at 0.05 with 0.075, both leaving at 0.125 s.
        Fly(icon, destination, delayBetweenCollectables - interval * static_cast<float>(index));
    }
    // Leaves time for the last icon, which still has one interval to wait and then moveDuration to
    // fly.
    Node()->DestroyAfter(delayBetweenCollectables + moveDuration);
}

Ref<SceneNode> MoveCollectableCurreny::SpawnIcon(const std::shared_ptr<Picture>& sprite, Vec2 imageSize) {
    // Icons hang under the tagged canvas, not under this node, so the scene needs a node with that
    // tag.
    const Ref<SceneNode> icon = Instantiate(iconTemplate, Scenes::FindTagged("MainSceneCanvas").at(0));
    icon->Get<Image>()->picture = sprite;
    icon->Get<Image>()->SetAlpha(startOppacity);
    UiRect::Of(icon)->SetSize(imageSize);
    icon->SetPosition(startPos + RandomizeVector(Vec3::One * spreadRadius));
    icon->SetLocalScale(Vec3::Zero);
    return icon;
}

void MoveCollectableCurreny::Fly(Ref<SceneNode> icon, Vec3 destination, float delay) {
    const Vec3 way = destination - startPos;
    // At a right angle to the way: (400, -300) gives (0.6, 0.8). With a midSpreadRange of 30, the
    // middle then shifts by up to 18 across and 24 up or down.
    const Vec3 side = Vec3{-way.y, way.x, 0}.Normalized();
    const Vec3 middle = startPos + way / 2 + RandomizeVector(side) * midSpreadRange;
    Tween::To(AlphaOf(icon->Get<Image>()), 1, oppacityDuration).WithDelay(delay);
    Tween::To(ScaleOf(icon), Vec3::One, scaleDuration).WithDelay(delay);
    Tween::Sequence(icon)
        .Wait(delay)
        .Append(Tween::To(PositionOf(icon), middle, moveDuration / 2).WithEase(easeTypeStart))
        .Append(Tween::To(PositionOf(icon), destination, moveDuration / 2).WithEase(easeTypeEnd))
        .OnComplete([icon] { icon->Destroy(); });
}
