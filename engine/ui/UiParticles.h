#pragma once
// A particle effect on an interface canvas: an emitter simulated in the element's own canvas units from its
// pivot, on real time (interface effects play while the game is paused too), drawn with one sprite in
// hierarchy order like any graphic. It never takes a touch.
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Sprite;

class UiParticles : public Graphic, public ParticleEmitter {
public:
    std::shared_ptr<Sprite> sprite;  // none: plain squares

    void Play() { ParticleEmitter::Play({0, 0}); }
    void Draw(UiDrawList& list, const GraphicPlacement& at) const override;
    bool HitTest(Vector2, const Affine2D&) const override { return false; }

    static void Fields(FieldTable<UiParticles>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace engine
