/*
 * Spawns, moves and retires an effect's particles in steps the owner drives. Play resets the clock
 * and the burst position; each Simulate then moves the live particles, drops the expired, adds
 * those due from bursts and the steady rate, and refits the bounds. Both kinds of emission end in
 * Spawn, which draws on the emitter's own generator, seeded on first use. PoseOf reads a particle
 * without changing it.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/json/FieldTable.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Each emitter that seeds itself takes the next value, so effects started together differ;
// unsigned overflow just wraps.
uint32_t NextSeed() {
    static uint32_t counter = 0x1234567u;
    return counter += 0x9E3779B9u;
}
float Pick(RandomGenerator& r, ParticleSettings::Range range) { return r.Range(range.min, range.max); }

}  // namespace

void ParticleSettings::Burst::Fields(FieldTable<Burst>& t) { t.Add("time", &Burst::time).Add("count", &Burst::count); }
void ParticleSettings::Range::Fields(FieldTable<Range>& t) { t.Add("min", &Range::min).Add("max", &Range::max); }

void ParticleSettings::Fields(FieldTable<ParticleSettings>& t) {
    using P = ParticleSettings;
    t.Add("duration", &P::duration).Add("loop", &P::loop).Add("playOnAwake", &P::playOnAwake)
        .Add("emissionRate", &P::emissionRate).Add("bursts", &P::bursts).Add("startLifetime", &P::startLifetime)
        .Add("startSpeed", &P::startSpeed).Add("startSize", &P::startSize).Add("startRotation", &P::startRotation)
        .Add("angularVelocity", &P::angularVelocity).Add("startColor", &P::startColor).Add("endColor", &P::endColor)
        .Add("endSizeFactor", &P::endSizeFactor).Add("shapeRadius", &P::shapeRadius).Add("direction", &P::direction)
        .Add("spread", &P::spread).Add("gravity", &P::gravity).Add("maxParticles", &P::maxParticles);
}

void ParticleEmitter::Seed() {
    if (seeded) return;
    random.InitState(NextSeed());
    seeded = true;
}

void ParticleEmitter::Play(Vector2 origin) {
    Seed();
    Clear();
    elapsed = 0;
    emitDebt = 0;
    nextBurst = 0;
    playing = true;
    // A zero step sets off bursts at time 0 and fits the bounds at once, before the first real
    // step.
    Simulate(0, origin);
}

void ParticleEmitter::Stop(bool clear) {
    playing = false;
    if (clear) Clear();
}

void ParticleEmitter::Clear() {
    particles.clear();
    bounds = {};
}

void ParticleEmitter::Emit(int count, Vector2 origin) {
    Seed();
    for (int i = 0; i < count && int(particles.size()) < maxParticles; ++i) Spawn(origin);
}

void ParticleEmitter::Spawn(Vector2 origin) {
    Particle p;
    // Half the spread to each side: direction 90 with spread 30 gives 75 to 105 degrees.
    float angle = direction + random.Range(-0.5f, 0.5f) * spread;
    Vector2 dir{std::cos(angle * Mathf::Deg2Rad), std::sin(angle * Mathf::Deg2Rad)};
    // The root spreads particles evenly over the disc's area; a plain random radius would crowd
    // the centre.
    float radius = shapeRadius * std::sqrt(random.Value());
    float around = random.Range(0.0f, 360.0f) * Mathf::Deg2Rad;
    p.position = origin + Vector2{std::cos(around), std::sin(around)} * radius;
    p.velocity = dir * Pick(random, startSpeed);
    // Keeps PoseOf's division by the lifetime clear of zero.
    p.lifetime = std::max(Pick(random, startLifetime), 1e-3f);
    p.size = Pick(random, startSize);
    p.rotation = Pick(random, startRotation);
    particles.push_back(p);
}

// Bursts due by `until` (at most the cycle's end) that have not gone off this cycle.
void ParticleEmitter::EmitBurstsUpTo(float until, Vector2 origin) {
    // Entries must stand in rising time order: the first one not yet due holds back those after
    // it.
    for (; nextBurst < bursts.size() && bursts[nextBurst].time <= std::min(until, duration); ++nextBurst)
        Emit(bursts[nextBurst].count, origin);
}

void ParticleEmitter::Simulate(float dt, Vector2 origin) {
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += angularVelocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (playing) {
        float before = elapsed;
        elapsed += dt;
        EmitBurstsUpTo(elapsed, origin);
        float emitting = std::max(0.0f, std::min(elapsed, duration) - std::min(before, duration));
        emitDebt += emitting * emissionRate;
        // Only whole particles go out and the fraction waits. At 10 a second and steps of 0.016 s
        // the debt grows by 0.16, so the seventh step emits one and keeps 0.12.
        int whole = int(emitDebt);
        emitDebt -= float(whole);
        Emit(whole, origin);
        if (elapsed >= duration) {
            if (loop) {
                elapsed -= duration;
                nextBurst = 0;
                EmitBurstsUpTo(elapsed, origin);  // the next cycle's first bursts, a burst at 0 included
            } else {
                playing = false;
            }
        }
    }
    if (particles.empty()) {
        bounds = {};
        return;
    }
    float big = 0;  // the largest particle reaches this far beyond its centre
    for (const Particle& p : particles) big = std::max(big, p.size * std::max(1.0f, endSizeFactor));
    Rect centres = BoundsOf(particles, [](const Particle& p) { return p.position; });
    // A turned square's corner lies about 0.71 of its size from the centre, so a margin of the
    // full size covers it at any angle.
    bounds = {centres.x - big, centres.y - big, centres.width + 2 * big, centres.height + 2 * big};
}

ParticleEmitter::Pose ParticleEmitter::PoseOf(const Particle& p) const {
    float t = Mathf::Clamp01(p.age / p.lifetime);
    // Size 2 with endSizeFactor 0.5 at half life gives 0.5 * 2 * 0.75 = 0.75.
    float half = 0.5f * p.size * Mathf::LerpUnclamped(1.0f, endSizeFactor, t);
    return {p.position, Rotate({half, 0}, p.rotation), Rotate({0, half}, p.rotation), Color::Lerp(startColor, endColor, t)};
}

}  // namespace engine
