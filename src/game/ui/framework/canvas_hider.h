/*
 * Declares a singleton that turns one canvas on and off; hideOnStart makes it begin by hiding it.
 */
#pragma once

#include "game/core/singleton.h"

/// Hides and shows a scene's interface.
class CanvasHider : public AutoCleanupSingleton<CanvasHider> {
    DECLARE_TYPE(CanvasHider, AutoCleanupSingleton<CanvasHider>);

public:
    void Hide();
    void UnHide();

private:
    void OnStart() override;

    Ref<class Canvas> canvasToHide;
    bool hideOnStart = false;
};
