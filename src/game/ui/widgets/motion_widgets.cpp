// Widgets that move or change by themselves once content has placed them.
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/data/curve.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// Makes a logo beat like a pulse, about twice its size.
class ShakeAnim : public Component {
    DECLARE_TYPE(ShakeAnim, Component);

    static constexpr float RestScale = 2, SwollenScale = 2.3f;
    static constexpr float Interval = 1, SwellSeconds = 0.3f, TweenSeconds = 2;

    void OnCreate() override { CallEvery(0, Interval, &ShakeAnim::PlayAnim); }

    void PlayAnim() {
        Tween::To(ScaleOf(logo), Vec3::One * SwollenScale, TweenSeconds);
        CallAfter(SwellSeconds, &ShakeAnim::ReScaleInvoke);
    }

    void ReScaleInvoke() { Tween::To(ScaleOf(logo), Vec3::One * RestScale, TweenSeconds); }

    Ref<SceneNode> logo;
};

DEFINE_TYPE(ShakeAnim) { FIELD(logo).Required(); }

/// Starts a looping animation at a random point, so that copies do not move in step.
class AnimationRandomizer : public Component {
    DECLARE_TYPE(AnimationRandomizer, Component);

    void OnStart() override { Get<Animator>()->Play(ClipName, phases->Fraction()); }

    std::string ClipName;
    /// The phase is only for the eye, so it leaves the game's own stream, and every roll that follows, as it was.
    static inline PerRun<RandomStream> phases;
};

DEFINE_TYPE(AnimationRandomizer) { FIELD(ClipName).Main().Required(); }

/// Runs its image's colour along a gradient each time it is enabled.
class ImageFastAnimation : public Component {
    DECLARE_TYPE(ImageFastAnimation, Component);

    void OnEnable() override {
        counter = 0;
        isCompleted = false;
        Get<Image>()->SetColor(gradient.Evaluate(0));
    }

    void OnFrame() override {
        if (isCompleted) return;
        isCompleted = counter > totalAnimLength;
        Get<Image>()->SetColor(gradient.Evaluate(isCompleted ? 1 : InverseLerp(0, totalAnimLength, counter)));
        counter += Time::Delta();
        if (isCompleted && disableAfterAnimation) Node()->SetActive(false);
    }

    bool disableAfterAnimation = false;
    float totalAnimLength = 1;
    Gradient gradient;
    float counter = 0;
    bool isCompleted = false;
};

DEFINE_TYPE(ImageFastAnimation) {
    FIELD(disableAfterAnimation);
    FIELD(totalAnimLength);
    FIELD(gradient);
}

/// Shows its texts in turn.
class TextCycler : public Component {
    DECLARE_TYPE(TextCycler, Component);

    void OnFrame() override {
        counter += Time::Delta();
        if (counter > cycleDelay) {
            currentIndex = (currentIndex + 1) % texts.size();
            counter = 0;
        }
        text->SetText(texts.at(currentIndex));
    }

    Ref<Text> text;
    float cycleDelay = 1;
    std::vector<std::string> texts;
    size_t currentIndex = 0;
    float counter = 0;
};

DEFINE_TYPE(TextCycler) {
    FIELD(text).Required();
    FIELD(cycleDelay);
    FIELD(texts).Required();
}
