/*
 * Builds see-through copies of the car's pictures and moves them along a recorded run. Create
 * takes the poses, copies the pictures and sets the first pose; each FixedUpdate then counts a
 * step and has Pose blend the two nearest samples. The poses are one flat list with x, y and
 * degrees for each part, so the bodies in CopyPictures must stand in the order in which
 * DriveRecorder samples them.
 */
#include "game/level/GhostCar.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/drawing/DriveReplay.h"
#include "game/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

float LerpDegrees(float from, float to, float t) {
    // Turns the short way round: from 170 to -170 the difference of -340 becomes 20, so halfway is
    // 180 and not 0.
    float delta = std::remainder(to - from, 360.0f);
    return from + delta * t;
}

}  // namespace

GhostCar* GhostCar::Create(const CarController& car, const DriveReplay& run) {
    engine::GameObject* holder = engine::GameObject::Create("GhostCar");
    auto* ghost = holder->AddComponent<GhostCar>();
    ghost->poses = run.ghost;
    ghost->parts = run.ghostParts;
    ghost->everySteps = DriveReplay::kGhostEverySteps;
    // Needs parts to be set, as it makes that many part objects; Pose in turn needs those objects
    // to exist.
    ghost->CopyPictures(car);
    ghost->Pose(0);
    return ghost;
}

// One part per recorded body (the car, its back and front wheels), holding copies of the pictures that
// body carries, placed as they sit on it.
void GhostCar::CopyPictures(const CarController& car) {
    const engine::Rigidbody2D* bodies[] = {car.carRigidbody.Get(), car.backWheelRigidody.Get(), car.frontWheelRigidody.Get()};
    for (int part = 0; part < parts; ++part) {
        engine::GameObject* partObject = engine::GameObject::Create("GhostPart");
        partObject->transform().SetParent(&transform(), false);
        partObjects.emplace_back(partObject);
        const engine::Rigidbody2D* body = part < 3 ? bodies[part] : nullptr;
        // The empty part object stays in the list, so the part numbers still match the recorded
        // poses.
        if (!body) continue;
        for (engine::SpriteRenderer* picture : car.GetComponentsInChildren<engine::SpriteRenderer>()) {
            // Skips pictures that belong to another body, so a wheel's picture is not copied into
            // the car's part as well.
            if (picture->GetComponentInParent<engine::Rigidbody2D>() != body) continue;
            engine::GameObject* copy = engine::GameObject::Create("GhostPicture");
            copy->transform().SetParent(&partObject->transform(), false);
            const engine::Transform& from = picture->transform();
            // Place and angle are taken relative to the body, because the part object will be put
            // at that body's recorded pose.
            engine::Vector2 local = body->transform().InverseTransformPoint(from.position().xy());
            copy->transform().SetLocalPosition({local.x, local.y, from.position().z});
            copy->transform().SetLocalRotation(from.rotation() - body->transform().rotation());
            copy->transform().SetLocalScale(from.lossyScale());
            auto* drawn = copy->AddComponent<engine::SpriteRenderer>();
            drawn->sprite = picture->sprite;
            drawn->flipX = picture->flipX;
            drawn->flipY = picture->flipY;
            drawn->colorShift = picture->colorShift;
            drawn->color = picture->color;
            // Multiplied and not set, so a picture already at 0.5 is drawn at 0.2.
            drawn->color.a *= kAlpha;
            drawn->sortingLayer = picture->sortingLayer;
            drawn->sortingOrder = picture->sortingOrder - kBehind;
        }
    }
}

void GhostCar::FixedUpdate() {
    ++steps;
    // With a sample every 6 steps, for example, step 9 asks for sample 1.5, halfway between the
    // second and the third.
    Pose(float(steps) / float(everySteps));
}

// Between two kept samples the pose is blended; past the last one the ghost stays where its run ended.
void GhostCar::Pose(float sample) {
    size_t stride = size_t(parts) * 3;
    // Less than one whole sample leaves the ghost unmoved, and keeps count - 1 below from wrapping
    // round at zero.
    if (stride == 0 || poses.size() < stride) return;
    size_t count = poses.size() / stride;
    sample = std::clamp(sample, 0.0f, float(count - 1));
    size_t first = size_t(sample);
    // At the last sample both indices are the same, so nothing is read past the end of the list.
    size_t second = std::min(first + 1, count - 1);
    float t = sample - float(first);
    for (int part = 0; part < parts && part < int(partObjects.size()); ++part) {
        engine::GameObject* object = partObjects[size_t(part)].Get();
        if (!object) continue;
        const int32_t* a = &poses[first * stride + size_t(part) * 3];
        const int32_t* b = &poses[second * stride + size_t(part) * 3];
        auto metres = [t](int32_t from, int32_t to) {
            return (float(from) + (float(to) - float(from)) * t) / DriveReplay::kGhostUnitsPerMetre;
        };
        float degrees = LerpDegrees(float(a[2]) / DriveReplay::kGhostUnitsPerDegree, float(b[2]) / DriveReplay::kGhostUnitsPerDegree, t);
        object->transform().SetPositionAndRotation({metres(a[0], b[0]), metres(a[1], b[1]), 0}, degrees);
    }
}

}  // namespace velmora
