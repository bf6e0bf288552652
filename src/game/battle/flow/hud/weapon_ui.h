#pragma once

#include "game/core/singleton.h"

class Button;

/// The HUD's fire, reload, zoom and secondary-weapon buttons.
class WeaponUI : public Singleton<WeaponUI> {
    DECLARE_TYPE(WeaponUI, Singleton<WeaponUI>);

public:
    void PlayShootAnim() {}
    void ChangeZoomState(bool /*isZoomed*/) {}
    void ChangeReloadState(bool /*isReloading*/) {}

    Ref<Button> shootSecondaryButton;
};
