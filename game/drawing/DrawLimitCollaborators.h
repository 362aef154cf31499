#pragma once
// What the drawing budget needs of the car and of the target widget, as narrow interfaces: the car
// controller and the level's target widget implement them, and the budget finds them in the scene by
// what they implement, so it works (and skips) whichever of them is present.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <vector>

namespace velmora {

enum class LevelFailReason : int;

class IDrawLimitCar {
public:
    virtual ~IDrawLimitCar() = default;
    virtual float GetDistance() const = 0;  // the car's horizontal travel in this drive, world units
    virtual void GameOverForTargetType(LevelFailReason failReason, int score, bool isSucceed) = 0;
};

class IDrawReportUI {
public:
    virtual ~IDrawReportUI() = default;
    virtual void ReportDraw(int amount) = 0;  // whole world units just drawn against the budget
};

// The first active and enabled component of the loaded scenes that implements I, or null.
template <class I> engine::Component* FindComponentImplementing() {
    engine::Component* found = nullptr;
    engine::Engine::Current().VisitAll(false, [&](const engine::GameObject& object) {
        for (const auto& component : object.Components())
            if (component->isActiveAndEnabled() && dynamic_cast<I*>(component.get())) {
                found = component.get();
                return false;
            }
        return true;
    });
    return found;
}

// Every active and enabled component of the loaded scenes that implements I (with includeInactive, also
// those switched off: a hidden countdown is still reset, a hidden pop-up still filled).
template <class I> std::vector<I*> FindAllImplementing(bool includeInactive = false) {
    std::vector<I*> found;
    engine::Engine::Current().VisitAll(includeInactive, [&](const engine::GameObject& object) {
        for (const auto& component : object.Components())
            if (auto* wanted = dynamic_cast<I*>(component.get()); wanted && (includeInactive || component->isActiveAndEnabled()))
                found.push_back(wanted);
        return true;
    });
    return found;
}

}  // namespace velmora
