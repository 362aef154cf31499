/*
 * Steps an emitter each update and draws its live particles as one batch of sprite quads, tinted
 * by the graphic's colour and the placement's alpha.
 */
#include "engine/ui/UiParticles.h"

#include "engine/assets/AssetFields.h"
#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiDrawList.h"

#include <vector>

namespace engine {

void UiParticles::Start() {
    // An effect already started by other code is not started again.
    if (playOnAwake && !isPlaying() && particleCount() == 0) Play();
}

void UiParticles::Update() { Simulate(Time::unscaledDeltaTime(), {0, 0}); }

void UiParticles::Draw(UiDrawList& list, const GraphicPlacement& at) const {
    if (Particles().empty()) return;
    const Color tinted = DrawColor(at.alpha);
    std::vector<UiVertex> vertices;
    vertices.reserve(Particles().size() * 6);
    for (const Particle& p : Particles()) {
        const Pose pose = PoseOf(p);
        const Color c = pose.color * tinted;
        auto corner = [&](float x, float y) {
            // Corners run from -1 to 1 and texture coordinates from 0 to 1: corner (-1, 1) gets
            // (0, 1), the sprite's top left.
            return UiVertex{at.toWorld.Apply(pose.centre + pose.axisX * x + pose.axisY * y), c, {0.5f * (x + 1), 0.5f * (y + 1)}};
        };
        const UiVertex a = corner(-1, -1), b = corner(1, -1), d = corner(1, 1), e = corner(-1, 1);
        // Two triangles sharing the diagonal from a to d, hence six vertices reserved per
        // particle.
        vertices.insert(vertices.end(), {a, b, d, a, d, e});
    }
    list.AddTriangles(sprite, vertices);
}

void UiParticles::Fields(FieldTable<UiParticles>& t) {
    t.Inherit<Graphic>().Add("sprite", &UiParticles::sprite).Inherit<ParticleSettings>();
}

}  // namespace engine
