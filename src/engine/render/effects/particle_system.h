#pragma once

#include "engine/render/effects/emitter.h"
#include "engine/render/renderer.h"

/// An effect made of particles. It restarts whenever its node is activated; its operations reach the systems below it.
class ParticleSystem : public Drawable {
    DECLARE_TYPE(ParticleSystem, Drawable);

public:
    /// Fires the bursts again; the particles in the air stay.
    void Play();
    /// Stops emitting; the particles in the air live on.
    void Stop();
    void Clear();
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return playing || !particles.empty(); }
    int32_t ParticleCount() const { return Count(particles); }
    void SetEmitting(bool value) { emitting = value; }
    void Submit(DrawList& list) override;

    bool emitting = true;
    /// When set, these take the place of the first emitter's mean life and speed; the others change in proportion.
    std::optional<float> startLifetime;
    std::optional<float> startSpeed;
    /// Whether new particles feel their emitter's gravity and drift, and its drag.
    bool velocityOverLifetime = true;
    bool limitVelocity = true;
    Color tint;

private:
    /// Its path is a function of its age, so nothing is simulated when nothing is drawn.
    struct Particle {
        const Emitter* emitter;
        float born, life, size, angle, spin, gravity, drag;
        Vec3 start, velocity, drift;

        Vec3 PositionAt(float age) const;
        Vec3 VelocityAt(float age) const;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Restart();
    void Advance(float seconds);
    void EmitDue(const Emitter& emitter, float from, float to);
    void Emit(const Emitter& emitter, float age, Vec3 lag);
    void Submit(DrawList& list, const Particle& particle) const;

    std::vector<std::shared_ptr<Emitter>> emitters;
    /// How long emitters with a rate go on, unless it loops.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    bool prewarm = false;
    bool unscaledTime = false;

    std::vector<Particle> particles;
    RandomStream random;
    bool playing = false;
    float clock = 0;
    float playedSeconds = 0;
    Vec3 lastPosition;
};
