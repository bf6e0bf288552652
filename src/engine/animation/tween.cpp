/*
 * Builds tweens as runs made of timed steps, and edits them through light handles. To, By, Punch
 * and Shake each start a run with one step, whose begin function yields the function that applies
 * eased progress. Sequence starts an empty run, into which Insert moves the steps of others.
 * Handles refer to runs weakly, so calls on a handle whose run is gone change nothing.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_run.h"
#include "engine/base/random.h"

namespace {

// The last stop is always rest, so a single swing would never leave it.
constexpr int32_t FewestSwings = 2;

template <class T>
T Between(T from, T to, float share) {
    // Gives the end itself, so that rounding cannot leave the property slightly off.
    if (share == 1) return to;
    if constexpr (std::is_same_v<T, Rotation>) {
        return SlerpUnclamped(from, to, share);
    } else if constexpr (std::is_same_v<T, Color>) {
        return Lerp(from, to, share);
    } else {
        return LerpUnclamped(from, to, share);
    }
}

/// Applies only what an offset has changed by since the last time, which leaves other writers' work in place.
template <class T, class Offset>
std::function<TweenStep::Apply()> Adding(Property<T> property, Offset offsetAt) {
    // Each call of the outer function gives an Apply with its own `applied`, so a fresh beginning
    // does not subtract an earlier offset.
    return [=] {
        return [=, applied = T{}](float eased) mutable {
            const T offset = offsetAt(eased);
            if constexpr (std::is_same_v<T, Rotation>) {
                // The old offset stands leftmost in the current rotation, so its inverse must come
                // directly before it to cancel it. Normalizing keeps repeated products from
                // drifting.
                property.set((offset * applied.Inverse() * property.get()).Normalized());
            } else {
                // Offsets of 2 and then 5 add 2 and then 3, so whatever another writer added in
                // between remains.
                property.set(property.get() + (offset - applied));
            }
            applied = offset;
        };
    };
}

// Only To passes a claim, the property's name; steps that add to a property leave it empty.
std::shared_ptr<TweenRun> StartStep(Owner target, float seconds, std::function<TweenStep::Apply()> begin,
                                    std::string claim = {}) {
    auto run = TweenRun::Start(target);
    TweenStep step;
    step.target = target;
    step.claim = std::move(claim);
    step.seconds = seconds;
    step.begin = std::move(begin);
    run->Add(std::move(step));
    return run;
}

/// Leaves rest for a row of ever smaller swings, and returns to it.
std::shared_ptr<TweenRun> StartSwings(const Property<Vec3>& property, float seconds, int32_t vibrato,
                                      const std::function<Vec3(int32_t)>& swing) {
    // The vibrato counts swings per second: 10 over 0.5 seconds gives 5 legs between 6 stops, the
    // first and last of them at rest.
    const int32_t count = std::max(ToInt(static_cast<float>(vibrato) * seconds), FewestSwings);
    std::vector<Vec3> stops(count + 1);
    // All swings are computed now, because the callers' functions refer to their local variables
    // and must not be kept. With 5 legs the swings are scaled by 1, 0.8, 0.6 and 0.4.
    for (int32_t i = 0; i + 1 < count; ++i) stops[i + 1] = swing(i) * (1 - static_cast<float>(i) / count);
    auto run = StartStep(property.owner, seconds, Adding(property, [stops, count](float progress) {
                             const float place = Clamp01(progress) * count;
                             // Progress 0.5 of 5 legs is place 2.5, halfway in time through leg 2.
                             // At progress 1 the index stays at 4, so that `index + 1` is still a
                             // stop.
                             const int32_t index = std::min(ToInt(place), count - 1);
                             return Between(stops[index], stops[index + 1], Eased(Ease::OutQuad, place - index));
                         }));
    // Each leg eases itself, so easing the whole step as well would make the legs uneven in time.
    run->steps.front().ease = Ease::Linear;
    return run;
}

void AddCallback(TweenRun& run, Owner owner, float at, std::function<void()> callback) {
    TweenStep step;
    step.target = owner;
    step.start = at;
    step.callback = std::move(callback);
    run.Add(std::move(step));
}

}  // namespace

template <class T>
Tween Tween::To(Property<T> property, std::type_identity_t<T> end, float seconds) {
    // The start value is read when the step begins, not when the tween is made, so a step begun
    // later starts from where the property stands by then.
    const auto begin = [property, end] {
        return [property, end, from = property.get()](float eased) { property.set(Between(from, end, eased)); };
    };
    return Tween(StartStep(property.owner, seconds, begin, property.name));
}

template <class T>
Tween Tween::By(Property<T> property, std::type_identity_t<T> change, float seconds) {
    // The change is measured from zero and added by difference, so several such tweens on one
    // property add up.
    const auto offsetAt = [change](float eased) { return Between(T{}, change, eased); };
    return Tween(StartStep(property.owner, seconds, Adding(property, offsetAt)));
}

// The templates are defined only in this source file, so a type not listed here fails to link.
template Tween Tween::To(Property<float>, float, float);
template Tween Tween::To(Property<Vec2>, Vec2, float);
template Tween Tween::To(Property<Vec3>, Vec3, float);
template Tween Tween::To(Property<Color>, Color, float);
template Tween Tween::To(Property<Rotation>, Rotation, float);
template Tween Tween::By(Property<float>, float, float);
template Tween Tween::By(Property<Vec2>, Vec2, float);
template Tween Tween::By(Property<Vec3>, Vec3, float);
template Tween Tween::By(Property<Rotation>, Rotation, float);

Tween Tween::Number(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The getter returns `from` each time, so every beginning starts there. The empty name leaves
    // the step without a claim.
    return To(Property<float>{owner, {}, [from] { return from; }, std::move(set)}, to, seconds);
}

Tween Tween::Punch(Property<Vec3> property, Vec3 punch, float seconds, int32_t vibrato, float elasticity) {
    // Even swings go the full way and odd ones go back by the elasticity. A punch of 10 with
    // elasticity 0.5 over 5 legs stops at 10, -4, 6 and -2.
    const auto swing = [&](int32_t index) { return index % 2 == 0 ? punch : punch * -Clamp01(elasticity); };
    return Tween(StartSwings(property, seconds, vibrato, swing));
}

Tween Tween::Shake(Property<Vec3> property, Vec3 strength, float seconds, int32_t vibrato, float randomness) {
    Vec3 direction = Random::OnSphere();
    return Tween(StartSwings(property, seconds, vibrato, [&](int32_t) {
        const float stray = Random::Range(-randomness, randomness);
        // `direction` carries over from swing to swing: each turns back on the one before and
        // strays from it by a random angle.
        direction = Rotation::AngleAxis(stray, Random::OnSphere()) * -direction;
        return direction * strength;
    }));
}

Tween Tween::Sequence(Owner owner) { return Tween(TweenRun::Start(owner)); }

Tween Tween::Append(Tween next) const { return Insert(next, false); }

Tween Tween::Join(Tween other) const { return Insert(other, true); }

// Takes over the steps of another run, shifted to their place here. Its delay, duration and
// completion callback count too, but its passes and clock do not.
Tween Tween::Insert(Tween other, bool join) const {
    const std::shared_ptr<TweenRun> inner = other.run.lock();
    return Edit([&](TweenRun& sequence) {
        // A finished tween, or the sequence itself, is ignored.
        if (!inner || !inner->IsAlive() || inner.get() == &sequence) return;
        // Append moves this mark to the present end, and Join reuses it. After appending 1 second
        // and then 2, a joined tween starts at 1, beside the second.
        if (!join) sequence.lastAppendedAt = sequence.duration;
        const float start = sequence.lastAppendedAt + inner->delay;
        for (TweenStep& step : inner->steps) {
            step.start += start;
            sequence.Add(std::move(step));
        }
        AddCallback(sequence, inner->owners.back(), start + inner->duration, std::move(inner->onComplete));
        inner->steps.clear();
        // Ended, so that the emptied run does not go on playing beside the sequence.
        inner->ended = true;
    });
}

Tween Tween::Wait(float seconds) const {
    // Only the end moves: the next Append starts later, while a Join still lines up with the last
    // appended tween.
    return Edit([=](TweenRun& tween) { tween.duration += std::max(seconds, 0.0f); });
}

Tween Tween::Call(std::function<void()> callback) const {
    return Edit(
        [&](TweenRun& tween) { AddCallback(tween, tween.owners.front(), tween.duration, std::move(callback)); });
}

Tween Tween::WithEase(Ease ease) const {
    return Edit([=](TweenRun& tween) {
        // Reaches only the steps added so far, and in a sequence replaces the eases that its parts
        // came with.
        for (TweenStep& step : tween.steps) step.ease = ease;
    });
}

Tween Tween::WithDelay(float seconds) const {
    return Edit([=](TweenRun& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loop(int32_t passes) const {
    return Edit([=](TweenRun& tween) { tween.passes = passes; });
}

Tween Tween::YoYo(int32_t passes) const {
    return Loop(passes).Edit([](TweenRun& tween) { tween.yoYo = true; });
}

Tween Tween::Unscaled() const {
    return Edit([](TweenRun& tween) { tween.clock = TweenRun::Clock::Unscaled; });
}

Tween Tween::OnPhysicsSteps() const {
    return Edit([](TweenRun& tween) { tween.clock = TweenRun::Clock::PhysicsSteps; });
}

Tween Tween::TiedTo(Owner owner) const {
    // The last owner matters to Insert, which gives it the callback for the tween's completion.
    return Edit([=](TweenRun& tween) { tween.owners.push_back(owner); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Edit([&](TweenRun& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsPlaying() const {
    const std::shared_ptr<TweenRun> tween = run.lock();
    return tween && tween->IsAlive();
}

void Tween::Complete() const { Edit(&TweenRun::Complete); }

void Tween::Kill() const {
    // Only marks the run as ended; unlike Complete, it does not ask the run to finish.
    Edit([](TweenRun& tween) { tween.ended = true; });
}

void Tween::CompleteAll(Owner target) {
    for (const auto& run : TweenRun::All())
        if (run->Changes(target)) run->Complete();
}

void Tween::KillAll(Owner target) {
    for (const auto& run : TweenRun::All())
        if (run->Changes(target)) run->ended = true;
}

Tween Tween::Edit(const std::function<void(TweenRun&)>& edit) const {
    Tween handle = *this;  // A callback may overwrite the variable that this was called on.
    // The lock keeps the run alive while the edit is at work.
    if (const std::shared_ptr<TweenRun> tween = run.lock()) edit(*tween);
    return handle;
}
