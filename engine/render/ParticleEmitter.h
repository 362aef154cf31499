#pragma once
// The particles of an effect, apart from where they are drawn: emitted over time and in bursts from a disc,
// flying at a start speed within a cone, growing or shrinking and changing colour over their life, in
// whatever space the owner simulates them in (world units for a world effect, canvas units for an
// interface one). A stopped emitter lets its live particles finish; Play() restarts it.
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <vector>

namespace engine {

template <class T> class FieldTable;

struct ParticleSettings {
    struct Burst {
        float time = 0;  // seconds after Play
        int count = 1;
        static void Fields(FieldTable<Burst>& t);
    };
    struct Range {
        float min = 1, max = 1;
        static void Fields(FieldTable<Range>& t);
    };

    float duration = 1;                  // seconds of one emission cycle
    bool loop = false;
    bool playOnAwake = true;
    float emissionRate = 10;             // particles per second
    std::vector<Burst> bursts;
    Range startLifetime{1, 1};
    Range startSpeed{1, 2};
    Range startSize{0.2f, 0.3f};
    Range startRotation{0, 0};           // degrees
    float angularVelocity = 0;           // degrees per second
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};          // colour over life: startColor -> endColor
    float endSizeFactor = 1;             // size over life: 1 -> endSizeFactor
    float shapeRadius = 0;               // emitted from a disc of this radius
    float direction = 90;                // degrees; 90 is up
    float spread = 360;                  // cone angle in degrees
    Vector2 gravity{0, 0};               // units per second squared
    int maxParticles = 200;

    static void Fields(FieldTable<ParticleSettings>& t);
};

class ParticleEmitter : public ParticleSettings {
public:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1, size = 1, rotation = 0;
    };
    // Where one particle stands at its age: its centre, its half size along its own axes, its colour.
    struct Pose {
        Vector2 centre, axisX, axisY;
        Color color;
    };

    void Play(Vector2 origin);           // restarts: clears, time 0, emits again
    void Stop(bool clear = false);       // stops emitting
    void Clear();
    void Emit(int count, Vector2 origin);
    void Simulate(float dt, Vector2 origin);  // new particles start from `origin`
    bool isPlaying() const { return playing; }
    bool IsAlive() const { return playing || !particles.empty(); }
    int particleCount() const { return int(particles.size()); }
    float time() const { return elapsed; }
    const std::vector<Particle>& Particles() const { return particles; }
    Pose PoseOf(const Particle& p) const;
    Rect Bounds() const { return bounds; }  // every particle at its size, in the simulation's space

private:
    void Seed();
    void Spawn(Vector2 origin);
    void EmitBurstsUpTo(float until, Vector2 origin);
    std::vector<Particle> particles;
    RandomGenerator random;              // its own: effects never disturb the game's sequence
    float elapsed = 0;
    float emitDebt = 0;
    size_t nextBurst = 0;
    bool playing = false;
    bool seeded = false;
    Rect bounds;
};

}  // namespace engine
