#pragma once
// A particle effect in the world: an emitter simulated in world space from the object's position, on scaled
// time, drawn with one sprite (or plain squares). Play() restarts it (pooled effects).
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

class ParticleSystem : public Renderer, public ParticleEmitter {
public:
    std::shared_ptr<Sprite> sprite;      // none: plain squares

    void Play();
    void Emit(int count);
    Rect WorldBounds() const override;
    void Draw(Painter& painter, const CameraView& view) override;

    static void Fields(FieldTable<ParticleSystem>& t);

protected:
    void Start() override;
    void Update() override;

private:
    Vector2 Origin() const;
};

}  // namespace engine
