#pragma once

#include "game/core/singleton.h"

/// Fades the image that covers the whole screen.
class FadeManager : public AutoCleanupSingleton<FadeManager> {
    DECLARE_TYPE(FadeManager, AutoCleanupSingleton<FadeManager>);

public:
    /// Covers the screen.
    void FadeIn(float duration) { FadeTo(1, duration); }
    void FadeOut(float duration) { FadeTo(0, duration); }

private:
    void FadeTo(float alpha, float duration);
};
