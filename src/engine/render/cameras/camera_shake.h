#pragma once

#include "engine/scene/component.h"

/// A small displacement of the view, in the camera's own space.
struct Shake {
    Vec3 offset;
    Vec3 degrees;
};

/// The character of a steady shake.
class NoiseProfile : public Asset {
    DECLARE_TYPE(NoiseProfile, Asset);

public:
    Shake At(float seconds, float gain) const;

private:
    /// The furthest that it moves, in metres, and turns.
    Vec3 offset;
    Vec3 degrees{0.3f, 0.3f, 0.15f};
    /// Swings a second.
    float frequency = 12;
};

/// Shakes the virtual camera of its node, in scaled time.
class CameraNoise : public Component {
    DECLARE_TYPE(CameraNoise, Component);

public:
    Shake Current() const;

    std::shared_ptr<NoiseProfile> profile;
    float amplitudeGain = 0;
    float frequencyGain = 1;

private:
    void OnFrame() override { phase += Time::Delta() * frequencyGain; }

    float phase = 0;
};

/// Sends jolts to every directed camera.
class ImpulseSource : public Component {
    DECLARE_TYPE(ImpulseSource, Component);

public:
    void GenerateImpulse(float force = 1);
    /// The sum of the jolts that are felt there now.
    static Shake FeltAt(Vec3 position);

private:
    /// The furthest that a force of 1 turns the view.
    float degrees = 1.5f;
    float seconds = 0.45f;
    float frequency = 16;
    /// The distance at which it has faded away; 0 reaches everywhere.
    float range = 0;
};
