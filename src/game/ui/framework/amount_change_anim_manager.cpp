/*
 * Counts a currency text from its old amount to the new one after a delay. The manager picks the
 * text and passes it to the animation, which unfreezes the top bar when it completes.
 */
#include "game/ui/framework/amount_change_anim_manager.h"

#include "engine/animation/tween.h"
#include "engine/ui/text.h"
#include "game/ui/framework/top_bar.h"

DEFINE_TYPE(AmountChangeAnim) {
    FIELD(easyType);
    FIELD(animationDuration);
}

void AmountChangeAnim::ChangeValue(int32_t newValue, Ref<Text> text, int32_t oldValue) {
    const auto show = [=](float share) {
        // Interpolates in double, since a float cannot hold every integer above 16777216.
        text->text = std::to_string(RoundToInt(std::lerp<double>(oldValue, newValue, share)));
    };
    show(0);
    Tween::Number(text, 0, 1, animationDuration, show).WithEase(easyType).OnComplete([] {
        if (const auto bar = TopBar::Instance()) bar->UnFreezeTexts();
    });
}

DEFINE_TYPE(AmountChangeAnimManager) {
    FIELD(coinText);
    FIELD(gemText);
    FIELD(energyText);
    FIELD(delayBeforeAnimation);
    FIELD(animateCurrencyText).Required();
}

void AmountChangeAnimManager::AnimateCurrencyText(CollectableType type, int32_t newValue, int32_t oldValue) {
    CallAfter(delayBeforeAnimation, [=, this] {
        // Read after the delay, so a text assigned in the meantime is the one used.
        const Ref<Text> text = ByKind(type, coinText, gemText, energyText);
        if (text) animateCurrencyText->ChangeValue(newValue, text, oldValue);
    });
}
