/*
 * Ties an emitter to a world object: Play, Emit and Update pass the object's current position as
 * the origin, so particles already out stay behind when it moves. Update advances the simulation,
 * and Draw only reads the result, turning each pose into one quad.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

#include <algorithm>

namespace engine {

Vector2 ParticleSystem::Origin() const { return transform().position().xy(); }

void ParticleSystem::Start() {
    // An effect played or fed by Emit before Start is left running, since Play would clear it.
    if (playOnAwake && !isPlaying() && particleCount() == 0) Play();
}

void ParticleSystem::Play() { ParticleEmitter::Play(Origin()); }

void ParticleSystem::Emit(int count) { ParticleEmitter::Emit(count, Origin()); }

void ParticleSystem::Update() { Simulate(Time::deltaTime(), Origin()); }

Rect ParticleSystem::WorldBounds() const { return Bounds(); }

void ParticleSystem::Draw(Painter& painter, const CameraView& view) {
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    Rect uv = sprite ? sprite->UV() : Rect{0, 0, 1, 1};
    for (const Particle& p : Particles()) {
        const Pose pose = PoseOf(p);
        // The axes are half sizes, so the corners span the particle's full size.
        const Vector2 corners[4] = {pose.centre - pose.axisX - pose.axisY, pose.centre + pose.axisX - pose.axisY,
                                    pose.centre + pose.axisX + pose.axisY, pose.centre - pose.axisX + pose.axisY};
        // Rastered for the start size: a shrinking particle should not make a new texture every frame.
        float raster = sprite ? p.size * view.pixelsPerUnit / std::max(sprite->rect.height, 1.0f) : 1;
        painter.Quad(texture, raster, nullptr, corners, uv, Color32::From(pose.color));
    }
}

}  // namespace engine
