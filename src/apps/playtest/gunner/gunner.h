#pragma once

#include "apps/playtest/gunner/lookout.h"
#include "engine/base/random.h"
#include "engine/input/key.h"

namespace Player::WeaponSystem {
class Weapon;
}

/// How well a scripted gunner plays.
struct Skill {
    /// From spotting a target to the first move toward it.
    float reactionSeconds;
    /// Degrees a second.
    float turnSpeed;
    /// The share of the remaining turn made in a second, at its first speed.
    float eagerness;
    /// Degrees by which the hand wanders.
    float tremor;
    /// The share of the right lead that he gives a moving target.
    float lead;
    /// Aims for heads, lets the barrel cool, and reloads in a lull.
    bool isTrained;
};

/// Plays a battle as a person does: with the mouse and the keys, one frame at a time.
class Gunner {
public:
    Gunner(Skill skill, uint64_t seed) : skill(skill), lookout(skill.isTrained), random(seed) {}

    /// Feeds the input for the next frame.
    void Play(float frameSeconds);
    void LetGo();

private:
    using Weapon = Player::WeaponSystem::Weapon;

    void KeepOrChooseTarget(Ref<Weapon> gun);
    /// Where to point so that a shot meets the target.
    Vec3 AimPoint(Ref<Weapon> gun, float frameSeconds);
    /// Gives the degrees by which the crosshair misses the point.
    float TurnToward(Vec3 point, float frameSeconds);
    void WorkTheGun(Ref<Weapon> gun, bool isOnTarget);
    void Hold(MouseButton button, bool& isDown, bool down);

    Skill skill;
    Lookout lookout;
    RandomStream random;

    Lookout::Target target;
    float nextLook = 0;
    float reactsAt = 0;
    /// When the target last lost hit points, and how many it has left.
    float lastProgress = 0;
    float targetHealth = 0;
    std::optional<Vec3> lastSpot;
    Vec3 targetVelocity;
    std::optional<Vec3> lastDirection;

    bool isFiring = false;
    bool isZooming = false;
    bool isCooling = false;
};
