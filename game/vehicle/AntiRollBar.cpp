/*
 * Counters the roll of a two-wheeled body by comparing how far each wheel has moved since the last
 * frame. Start takes the first positions and the road mask, Update turns the difference between
 * the wheels into forces through Push, and the positions are then stored for the next frame.
 * Switching the bar on or off also moves the body's centre of mass.
 */
#include "game/vehicle/AntiRollBar.h"

#include "engine/core/Log.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/settings/VelmoraConstants.h"

#include <cmath>

namespace velmora {

void AntiRollBar::Fields(engine::FieldTable<AntiRollBar>& t) {
    t.Add("wheelL", &AntiRollBar::wheelL)
        .Add("wheelR", &AntiRollBar::wheelR)
        .Add("antiRollVal", &AntiRollBar::antiRollVal)
        .Add("rgBody", &AntiRollBar::rgBody)
        .Add("isEnabled", &AntiRollBar::isEnabled);
}

void AntiRollBar::Start() {
    mask = engine::LayerMask::GetMask({VelmoraConstants::LAYER_ROAD});
    if (auto* l = wheelL.Get()) wheelLLastPos = l->transform().position().xy();
    if (auto* r = wheelR.Get()) wheelRLastPos = r->transform().position().xy();
}

void AntiRollBar::Update() {
    engine::CircleCollider2D* l = wheelL.Get();
    engine::CircleCollider2D* r = wheelR.Get();
    if (!l || !r) return;
    engine::Vector2 left = l->transform().position().xy(), right = r->transform().position().xy();
    if (isEnabled && !(l->IsTouchingLayers(mask) && r->IsTouchingLayers(mask))) {
        // Last minus current, so a falling wheel gives a positive drop. With antiRollVal 5000, a
        // left drop of 0.02 and a right drop of 0.05 push 5000 * 0.03 = 150 at the right wheel.
        float dropL = wheelLLastPos.y - left.y, dropR = wheelRLastPos.y - right.y;
        Push(antiRollVal * std::fabs(dropL - dropR), dropL < dropR);
        // Positive means towards smaller x. The difference chooses the wheel and the strength, but
        // Push still applies the force upwards.
        float slideL = wheelLLastPos.x - left.x, slideR = wheelRLastPos.x - right.x;
        Push(antiRollVal * std::fabs(slideL - slideR), slideL < slideR);
    }
    // Stored even while the bar is off or both wheels touch the road, so the next push measures
    // one frame's movement and not a jump built up over many.
    wheelLLastPos = left;
    wheelRLastPos = right;
}

void AntiRollBar::Push(float amount, bool atRight) {
    engine::Rigidbody2D* body = rgBody.Get();
    engine::CircleCollider2D* wheel = (atRight ? wheelR : wheelL).Get();
    if (body && wheel && amount > 0) body->AddForceAtPosition({0, amount}, wheel->transform().position().xy());
}

void AntiRollBar::EnableBar() {
    isEnabled = true;
    engine::Vector2 mid;
    // Averages the wheels' local positions, which assumes that both are measured in the same
    // parent space: x of -1 and 1.4 give 0.2.
    if (auto* l = wheelL.Get(); l && wheelR)
        mid = (l->transform().localPosition().xy() + wheelR->transform().localPosition().xy()) * 0.5f;
    centerOfMass_X = mid.x;
    centerOfMass_Y = mid.y;
    StartRoutine(ApplyCenterOfMass(mid));
}

void AntiRollBar::DisableBar() {
    isEnabled = false;
    StartRoutine(ApplyCenterOfMass({0, 0}));
}

engine::Routine AntiRollBar::ApplyCenterOfMass(engine::Vector2 center) {
    if (engine::Rigidbody2D* body = rgBody.Get()) body->SetCenterOfMass(center);
    co_await engine::Wait::NextFrame();
    // The reference is resolved again because the body may have been destroyed during the frame's
    // wait.
    if (engine::Rigidbody2D* body = rgBody.Get())
        engine::Log::Info("rgBody.centerOfMass : ({}, {})", body->centerOfMass().x, body->centerOfMass().y);
}

}  // namespace velmora
