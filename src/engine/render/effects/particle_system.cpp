/*
 * Emits particles and draws them from formulas of their age instead of moving them each frame.
 * Play only marks a system as started; the late frame advances its clock, drops the expired, and
 * emits what fell due in that step. A particle keeps its launch values and time of birth, from
 * which Submit works out place, size and colour. Birth times count on the system's own clock, so
 * the clock may restart only when no particles are left.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/render/gpu/draw_list.h"

namespace {

constexpr size_t MostParticles = 600;
// The motion formulas divide by drag, so it must not be 0. At 0.01 a particle loses about 1% of
// its speed in a second.
constexpr float LeastDrag = 0.01f;

/// Effects keep out of the game's random stream, so that art never changes a battle.
PerRun<RandomStream> seeds;

Vec3 InCone(Vec3 axis, float halfAngle, RandomStream& random) {
    // Picking the cosine evenly, not the angle, spreads directions evenly over the cone instead of
    // crowding them round the axis. A half angle of 0 gives the axis itself.
    const float ahead = random.Range(std::cos(halfAngle * DegreesToRadians), 1.0f);
    const float around = random.Range(0.0f, 2 * Pi);
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    return Rotation::Look(axis) * Vec3{aside * std::cos(around), aside * std::sin(around), ahead};
}

/// The factor that brings the mean of a spread to the wanted value.
float FactorFor(std::optional<float> wanted, Spread spread) {
    const float mean = (spread.low + spread.high) / 2;
    // For a wanted 3 and a spread of 1 to 2, the mean is 1.5 and the factor 2, so values run from
    // 2 to 4. A mean of 0 cannot be scaled, and the wanted value is then ignored.
    return wanted && mean > 0 ? *wanted / mean : 1;
}

}  // namespace

DEFINE_TYPE(ParticleSystem) {
    FIELD(emitters);
    FIELD(duration);
    FIELD(loop);
    FIELD(playOnEnable);
    FIELD(prewarm);
    FIELD(unscaledTime);
    FIELD(emitting);
    FIELD(tint);
    OPERATION(Play);
    OPERATION(Stop);
    OPERATION(SetEmitting);
}

// The launch velocity decays towards the terminal one, at which drag balances gravity: gravity 10
// and drag 2 give 5 downwards. Drift comes on top and is not slowed. expm1 stays accurate when
// drag times age is tiny.
Vec3 ParticleSystem::Particle::PositionAt(float age) const {
    const Vec3 terminal = Vec3::Down * (gravity / drag);
    return start + (terminal + drift) * age - (velocity - terminal) * (std::expm1(-drag * age) / drag);
}

// The derivative of PositionAt; change both together, or streaks will point off their path.
Vec3 ParticleSystem::Particle::VelocityAt(float age) const {
    const Vec3 terminal = Vec3::Down * (gravity / drag);
    return terminal + drift + (velocity - terminal) * std::exp(-drag * age);
}

// Particles from an earlier run are left in place; Clear removes them.
void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Node()->GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Node()->GetAllInChildren<ParticleSystem>()) system->playing = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Node()->GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    random = RandomStream(seeds->Next());
    // OnDisable has emptied the list, so no birth time refers to the old clock.
    clock = 0;
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    playing = false;
    particles.clear();
}

void ParticleSystem::Restart() {
    playing = true;
    // Zero also tells the next late frame that this is a fresh start.
    playedSeconds = 0;
}

// Emission waits for the late frame, because whoever plays an effect may place it afterwards.
void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) return;
    // Otherwise the first particles would be strewn along the way from wherever the node was
    // before.
    if (playedSeconds == 0) lastPosition = Node()->Position();
    // Runs through the longest life in one step, so that a steady effect appears already filled.
    if (playing && prewarm && playedSeconds == 0) {
        float longest = 0;
        for (const auto& emitter : emitters) longest = std::max(longest, emitter->life.high);
        Advance(longest);
    }
    Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    lastPosition = Node()->Position();
}

void ParticleSystem::Advance(float seconds) {
    clock += seconds;
    // Expired particles go before new ones are emitted, which frees room under the limit, and they
    // go even after playing has ended.
    std::erase_if(particles, [this](const Particle& particle) { return clock - particle.born >= particle.life; });
    if (!playing) return;
    const float from = std::exchange(playedSeconds, playedSeconds + seconds);
    bool finished = !loop;
    for (const auto& emitter : emitters) {
        // Time runs on while emitting is off, so what fell due meanwhile is lost, not made up
        // later.
        if (emitting) EmitDue(*emitter, from - emitter->delay, playedSeconds - emitter->delay);
        // A bursting emitter is done once its delay has passed; one with a rate also needs the
        // duration. The system ends when all are done, and a loop does not end by itself.
        finished = finished && playedSeconds > emitter->delay + (emitter->rate > 0 ? duration : 0);
    }
    playing = !finished;
}

void ParticleSystem::EmitDue(const Emitter& emitter, float from, float to) {
    // Only the step that leaves zero meets this, so a burst comes once per Play, even in a loop.
    // With a delay of 0.5, the step from 0.48 to 0.52 arrives as -0.02 to 0.02.
    if (from <= 0 && to > 0) {
        for (int32_t i = 0; i < emitter.burst; ++i) Emit(emitter, 0, Vec3::Zero);
    }
    const float end = loop ? to : std::min(to, duration);
    const Vec3 way = lastPosition - Node()->Position();
    // Particle number n is due at n / rate. At 10 a second, the step from 0.25 to 0.48 emits
    // numbers 3 and 4, aged 0.18 and 0.08. The start counts and the end does not, so adjoining
    // steps neither repeat nor skip one. A rate of 0 never enters the loop.
    for (int32_t due = CeilToInt(std::max(from, 0.0f) * emitter.rate); due < end * emitter.rate; ++due) {
        const float age = to - due / emitter.rate;
        // Sets each particle back along the node's path by its age, so a fast node leaves an even
        // trail and not one clump a frame.
        Emit(emitter, age, way * InverseLerp(0, to - from, age));
    }
}

void ParticleSystem::Emit(const Emitter& emitter, float age, Vec3 lag) {
    if (particles.size() >= MostParticles) return;
    // Local particles are stored in the node's space and placed when drawn; the others are fixed
    // in the world at birth. Submit makes the opposite choice, and the two must stay matched or
    // the node's transform applies twice or not at all.
    const Affine space = emitter.local ? Affine{} : Node()->LocalToWorld();
    const float scale = space.up.Length();
    const Vec3 inArea{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    const Vec3 start = emitter.at + random.InSphere() * emitter.radius + inArea * emitter.area;
    // The first emitter sets the factor for all, so they keep their proportions to one another.
    const float speed = emitter.speed.Pick(random) * FactorFor(startSpeed, emitters.front()->speed);
    // The particle points to its emitter without owning it, so the emitter must outlive it. Local
    // particles take no lag, since the node carries them along.
    particles.push_back({.emitter = &emitter,
                         .born = clock - age,
                         .life = emitter.life.Pick(random) * FactorFor(startLifetime, emitters.front()->life),
                         .size = emitter.size.Pick(random) * scale,
                         .angle = random.Range(0.0f, 360.0f),
                         .spin = random.Range(-emitter.spin, emitter.spin),
                         .gravity = velocityOverLifetime ? emitter.gravity * scale : 0,
                         .drag = std::max(limitVelocity ? emitter.drag : 0, LeastDrag),
                         .start = space.Point(start) + (emitter.local ? Vec3::Zero : lag),
                         .velocity = space.Vector(InCone(emitter.direction, emitter.spread, random)) * speed,
                         .drift = velocityOverLifetime ? emitter.drift * scale : Vec3::Zero});
}

void ParticleSystem::Submit(DrawList& list) {
    for (const Particle& particle : particles) Submit(list, particle);
}

void ParticleSystem::Submit(DrawList& list, const Particle& particle) const {
    const Emitter& emitter = *particle.emitter;
    const Affine space = emitter.local ? Node()->LocalToWorld() : Affine{};
    const float age = clock - particle.born;
    const float progress = InverseLerp(0, particle.life, age);
    // Goes from 1 at birth to `grow` at the end, fastest at first: with a grow of 3, the size is
    // already 2.65 times at half of its life.
    const float size = particle.size * space.up.Length() * Lerp(emitter.grow, 1, std::pow(1 - progress, 2.5f));
    const float angle = particle.angle + particle.spin * age;
    const Vec3 position = space.Point(particle.PositionAt(age));
    Color color = emitter.colors.Evaluate(progress) * tint;
    // fadeIn is a share of the life, not seconds: 0.2 of a life of 2 seconds lasts 0.4.
    if (emitter.fadeIn > 0) color.a *= Clamp01(progress / emitter.fadeIn);

    if (emitter.model) {
        const Rotation tumble = Rotation::Euler(angle, particle.angle * 7 + angle / 2, 0);
        // Meshes are drawn opaque, so alpha shrinks them instead of fading them.
        const Affine placement = Affine::From(position, tumble, Vec3::One * (size * color.a));
        list.AddMesh(MeshDraw::Of(*emitter.model->Bake()->mesh, placement), {color.WithAlpha(1)}, false);
        return;
    }
    const Sprite sprite{emitter.sprite, color, emitter.glow};
    if (emitter.stretch > 0) {
        // The streak is centred on the particle: size 0.5 and stretch 4 make it 2 long.
        const Vec3 tail = space.Vector(particle.VelocityAt(age)).Normalized() * (size * emitter.stretch / 2);
        list.AddStreak(sprite, position - tail, position + tail, size);
    } else if (emitter.level) {
        // Lies flat in the world, even when the node is tilted.
        const Rotation turn = Rotation::Euler(0, angle, 0);
        list.AddSprite(sprite, position, turn * Vec3::Right * (size / 2), turn * Vec3::Forward * (size / 2));
    } else {
        list.AddBillboard(sprite, position, size, angle);
    }
}
