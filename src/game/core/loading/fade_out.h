#pragma once

#include "game/core/pools/pool_object.h"

/// A pooled image that fades away and then returns to its pool.
class FadeOut : public Component, public IPoolable {
    DECLARE_TYPE(FadeOut, Component);

public:
    void OnGoToPool() override;
    void OnPoolSpawn() override {}

    float FadeDuration = 1.5f;

private:
    void OnFrame() override;
    void SetAlpha(float alpha);

    float timer = 0;
};
