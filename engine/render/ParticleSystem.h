#pragma once
// A small particle effect: particles emitted over time and in bursts from a circle, flying at a start
// speed within a cone, growing or shrinking and changing colour over their life. Simulated in world space
// on scaled time; a stopped system lets its live particles finish. Play() restarts it (pooled effects).
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace engine {

class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0;  // seconds after Play
        int count = 1;
        static void Fields(FieldTable<Burst>& t);
    };
    struct Range {
        float min = 1, max = 1;
        static void Fields(FieldTable<Range>& t);
    };

    std::shared_ptr<Sprite> sprite;      // none: plain squares
    float duration = 1;                  // seconds of one emission cycle
    bool loop = false;
    bool playOnAwake = true;
    float emissionRate = 10;             // particles per second
    std::vector<Burst> bursts;
    Range startLifetime{1, 1};
    Range startSpeed{1, 2};
    Range startSize{0.2f, 0.3f};         // world units
    Range startRotation{0, 0};           // degrees
    float angularVelocity = 0;           // degrees per second
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};          // colour over life: startColor -> endColor
    float endSizeFactor = 1;             // size over life: 1 -> endSizeFactor
    float shapeRadius = 0;               // emitted from a disc of this radius
    float direction = 90;                // degrees; 90 is up
    float spread = 360;                  // cone angle in degrees
    Vector2 gravity{0, 0};               // world units per second squared
    int maxParticles = 200;

    void Play();                         // restarts: clears, time 0, emits again
    void Stop(bool clear = false);       // stops emitting
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing; }
    bool IsAlive() const { return playing || !particles.empty(); }
    int particleCount() const { return int(particles.size()); }
    float time() const { return elapsed; }

    void Simulate(float dt);             // Update calls it with the frame's scaled time
    Rect WorldBounds() const override;
    void Draw(Painter& painter, const CameraView& view) override;

    static void Fields(FieldTable<ParticleSystem>& t);

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1, size = 1, rotation = 0;
    };
    void Spawn();
    std::vector<Particle> particles;
    RandomGenerator random;              // its own: effects never disturb the game's sequence
    float elapsed = 0;
    float emitDebt = 0;
    size_t nextBurst = 0;
    bool playing = false;
    bool startedOnce = false;
    Rect bounds;
};

}  // namespace engine
