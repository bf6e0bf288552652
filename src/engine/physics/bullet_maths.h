#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/rotation.h"

// The library's formulas hold in either handedness, so nothing is mirrored.
inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Rotation r) { return {r.x, r.y, r.z, r.w}; }
inline btTransform ToBullet(Vec3 position, Rotation rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Rotation FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
