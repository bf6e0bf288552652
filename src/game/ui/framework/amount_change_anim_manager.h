#pragma once

#include "engine/scene/component.h"
#include "game/economy/shop/collectable_type.h"

/// Rolls a counter of the top bar from its old value to its new one.
class AmountChangeAnimManager : public Component, public HasInstance<AmountChangeAnimManager> {
    DECLARE_TYPE(AmountChangeAnimManager, Component);

public:
    void AnimateCurrencyText(CollectableType /*type*/, int32_t /*newValue*/, int32_t /*oldValue*/) {}

private:
    void OnCreate() override { BecomeInstance(); }
};
