#include "game/battle/player/ammunition/bullet_move_forward.h"

/// The tracer of a plane's cannon.
class AircraftBullet : public BulletMoveForward {
    DECLARE_TYPE(AircraftBullet, BulletMoveForward);
};

DEFINE_TYPE(AircraftBullet) {}
