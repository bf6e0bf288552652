#pragma once

#include "engine/scene/component.h"

/// One message over the battle.
class InfoBoxItem : public Component {
    DECLARE_TYPE(InfoBoxItem, Component);

public:
    enum class MessageType {
        remainderEnemy,
        ammo,
        time,
        wave,
        headshot,
        lastmanstanding,
        enemyonsight,
        groupkill,
        halfofalliedleft,
        threealliedleft,
        Enemies20onthemap,
        bossarrived,
        firstdamagefromsnipershooting,
    };
};
