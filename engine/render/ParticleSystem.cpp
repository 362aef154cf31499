#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

#include <cmath>

namespace engine {
namespace {
uint32_t NextSeed() {
    static uint32_t counter = 0x1234567u;
    return counter += 0x9E3779B9u;
}
float Pick(RandomGenerator& r, ParticleSystem::Range range) { return r.Range(range.min, range.max); }
}  // namespace

void ParticleSystem::Start() {
    if (!startedOnce) random.InitState(NextSeed());
    startedOnce = true;
    if (playOnAwake && !playing && particles.empty()) Play();
}

void ParticleSystem::Play() {
    if (!startedOnce) {
        random.InitState(NextSeed());
        startedOnce = true;
    }
    Clear();
    elapsed = 0;
    emitDebt = 0;
    nextBurst = 0;
    playing = true;
    Simulate(0);
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles.clear();
    bounds = {};
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && int(particles.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    Particle p;
    float angle = direction + random.Range(-0.5f, 0.5f) * spread;
    Vector2 dir{std::cos(angle * Mathf::Deg2Rad), std::sin(angle * Mathf::Deg2Rad)};
    float radius = shapeRadius * std::sqrt(random.Value());
    float around = random.Range(0.0f, 360.0f) * Mathf::Deg2Rad;
    p.position = transform().position().xy() + Vector2{std::cos(around), std::sin(around)} * radius;
    p.velocity = dir * Pick(random, startSpeed);
    p.lifetime = std::max(Pick(random, startLifetime), 1e-3f);
    p.size = Pick(random, startSize);
    p.rotation = Pick(random, startRotation);
    particles.push_back(p);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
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
        for (; nextBurst < bursts.size() && bursts[nextBurst].time <= std::min(elapsed, duration); ++nextBurst)
            if (bursts[nextBurst].time >= before || before == 0) Emit(bursts[nextBurst].count);
        float emitting = std::max(0.0f, std::min(elapsed, duration) - std::min(before, duration));
        emitDebt += emitting * emissionRate;
        int whole = int(emitDebt);
        emitDebt -= float(whole);
        Emit(whole);
        if (elapsed >= duration) {
            if (loop) {
                elapsed -= duration;
                nextBurst = 0;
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
    bounds = {centres.x - big, centres.y - big, centres.width + 2 * big, centres.height + 2 * big};
}

Rect ParticleSystem::WorldBounds() const { return bounds; }

void ParticleSystem::Draw(Painter& painter, const CameraView& view) {
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    Rect uv = sprite ? sprite->UV() : Rect{0, 0, 1, 1};
    for (const Particle& p : particles) {
        float t = Mathf::Clamp01(p.age / p.lifetime);
        float half = 0.5f * p.size * Mathf::LerpUnclamped(1.0f, endSizeFactor, t);
        Color c = Color::Lerp(startColor, endColor, t);
        Vector2 ax = Rotate({half, 0}, p.rotation), ay = Rotate({0, half}, p.rotation);
        const Vector2 corners[4] = {p.position - ax - ay, p.position + ax - ay, p.position + ax + ay, p.position - ax + ay};
        // Rastered for the start size: a shrinking particle should not make a new texture every frame.
        float raster = sprite ? p.size * view.pixelsPerUnit / std::max(sprite->rect.height, 1.0f) : 1;
        painter.Quad(texture, raster, nullptr, corners, uv, Color32::From(c));
    }
}

}  // namespace engine
