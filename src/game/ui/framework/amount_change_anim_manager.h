#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "game/economy/shop/collectable_type.h"

class Text;

/// Rolls the number in a text, and then releases the top bar's counters.
class AmountChangeAnim : public Component, public HasInstance<AmountChangeAnim> {
    DECLARE_TYPE(AmountChangeAnim, Component);

public:
    void ChangeValue(int32_t newValue, Ref<Text> text, int32_t oldValue);

private:
    void OnCreate() override { BecomeInstance(); }

    Ease easyType = Ease::OutSine;
    float animationDuration = 1.3f;
};

/// Rolls a counter of the top bar from its old value to its new one, once the flying icons have had time to arrive.
class AmountChangeAnimManager : public Component, public HasInstance<AmountChangeAnimManager> {
    DECLARE_TYPE(AmountChangeAnimManager, Component);

public:
    void AnimateCurrencyText(CollectableType type, int32_t newValue, int32_t oldValue);

    Ref<Text> coinText, gemText, energyText;

private:
    void OnCreate() override { BecomeInstance(); }

    float delayBeforeAnimation = 1;
    Ref<AmountChangeAnim> animateCurrencyText;
};
