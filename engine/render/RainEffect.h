#pragma once
// Falling rain over the main camera's view. intensity 0 shows nothing; 1 the most drops.
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class RainEffect : public Renderer {
public:
    float intensity = 0;                 // 0..1
    int maxDrops = 400;
    float fallSpeed = 18;                // world units per second
    float dropLength = 0.6f;
    float dropWidth = 0.04f;
    float wind = -3;                     // sideways speed
    Color color{0.75f, 0.82f, 0.95f, 0.55f};

    void SetIntensity(float value);
    int activeDrops() const;

    Rect WorldBounds() const override;
    void Draw(Painter& painter, const CameraView& view) override;

    static void Fields(FieldTable<RainEffect>& t);

protected:
    void Update() override;

private:
    struct Drop {
        Vector2 offset;  // in the view, 0..1
        float speedFactor;
    };
    void EnsureDrops();
    std::vector<Drop> drops;
    RandomGenerator random{0x5EED5u};
    float fallen = 0;
};

}  // namespace engine
