#pragma once

#include "game/core/singleton.h"

class Canvas;
class LevelIcon;

/// Turns taps on the mission map into a choice of level.
class MiniMapClick : public Singleton<MiniMapClick> {
    DECLARE_TYPE(MiniMapClick, Singleton<MiniMapClick>);

public:
    /// Ignores taps for that many seconds.
    void AddCooldown(float timeout);

private:
    void OnFrame() override;
    void RemoveCooldown() { _onCooldown = false; }
    Ref<LevelIcon> IconUnderPointer() const;

    std::vector<Ref<Canvas>> canvasesToIgnore;
    ::LayerMask LayerMask = ::LayerMask::All();
    bool _onCooldown = false;
    Ref<LevelIcon> _clickedDownObject;
};
