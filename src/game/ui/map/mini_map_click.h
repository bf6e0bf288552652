#pragma once

#include "game/core/singleton.h"

/// Turns taps on the mission map into a choice of level.
class MiniMapClick : public Singleton<MiniMapClick> {
    DECLARE_TYPE(MiniMapClick, Singleton<MiniMapClick>);

public:
    /// Ignores taps for that many seconds.
    void AddCooldown(float timeout);

private:
    void RemoveCooldown() { _onCooldown = false; }

    bool _onCooldown = false;
};
