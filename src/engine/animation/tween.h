#pragma once

#include "engine/animation/ease.h"
#include "engine/animation/property.h"

struct TweenRun;

/// A handle to a change over time, which starts by itself in the next animation phase and ends with its owner.
///
///     pulse = Tween::To(ScaleOf(button), Vec3::One * 1.1f, 0.5f).WithEase(Ease::OutSine).YoYo().Unscaled();
///     Tween::Sequence(this).Append(Tween::To(AlphaOf(image), 0, 1)).Wait(2).OnComplete([this] { Hide(); });
///
/// An empty or finished handle tolerates every call.
class Tween {
public:
    static constexpr int32_t Forever = -1;

    /// From the value that it finds at its start; it takes over from earlier tweens to a value of that property.
    /// T is float, Vec2, Vec3, Color or Rotation. The ease is OutQuad unless another is given.
    template <class T>
    static Tween To(Property<T> property, std::type_identity_t<T> end, float seconds);
    /// Adds its change bit by bit, so it overlaps other tweens and direct writes. T is float, Vec2, Vec3 or Rotation.
    /// A rotation goes the short way, about the axes of the property's space: the world's for RotationOf.
    template <class T>
    static Tween By(Property<T> property, std::type_identity_t<T> change, float seconds);
    static Tween Number(Owner owner, float from, float to, float seconds, std::function<void(float)> set);

    /// Springs out by `punch` and swings back to rest; `vibrato` is swings a second, and `elasticity` the share by
    /// which it overshoots the other way.
    static Tween Punch(Property<Vec3> property, Vec3 punch, float seconds, int32_t vibrato = 10, float elasticity = 1);
    /// Jerks to and fro, ever less, and ends at rest; each jerk strays up to `randomness` degrees from straight back.
    static Tween Shake(Property<Vec3> property, Vec3 strength, float seconds, int32_t vibrato = 10,
                       float randomness = 90);

    /// An empty tween to append others to; their timing, ease and completion callback come along.
    static Tween Sequence(Owner owner);
    Tween Append(Tween next) const;
    /// Starts together with what was appended last.
    Tween Join(Tween other) const;
    Tween Wait(float seconds) const;
    Tween Call(std::function<void()> callback) const;

    Tween WithEase(Ease ease) const;
    Tween WithDelay(float seconds) const;
    /// Each pass starts from the beginning.
    Tween Loop(int32_t passes = Forever) const;
    /// Every second pass runs backwards.
    Tween YoYo(int32_t passes = Forever) const;
    Tween Unscaled() const;
    Tween OnPhysicsSteps() const;
    /// It also ends with this owner: for callbacks that capture something other than the tweened object.
    Tween TiedTo(Owner owner) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsPlaying() const;
    /// Jumps to the end, and runs the callbacks inside this call.
    void Complete() const;
    /// Stops where it is, without callbacks.
    void Kill() const;
    /// The same for every tween that changes this node or component.
    static void CompleteAll(Owner target);
    static void KillAll(Owner target);

    Tween() = default;

private:
    explicit Tween(std::weak_ptr<TweenRun> run) : run(std::move(run)) {}
    Tween Edit(const std::function<void(TweenRun&)>& edit) const;
    Tween Insert(Tween other, bool join) const;

    std::weak_ptr<TweenRun> run;
};
