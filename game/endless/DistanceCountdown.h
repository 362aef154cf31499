#pragma once
// What the two distance countdowns share: a label of the metres left to a target, shown only while some
// are left, refreshed every 0.1 seconds from the distance counter.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/level/DriveHooks.h"

#include <string>

namespace engine {
class Text;
}

namespace velmora {

class DistanceUI;

class DistanceCountdown : public engine::Component, public IDistanceReadout {
public:
    static constexpr float kRefreshSeconds = 0.1f;

    float targetDistance = 0;
    engine::Ref<engine::Text> countdownLabel;  // none: the object's own
    engine::Ref<DistanceUI> distanceUI;        // none: found in the scene

    // Shown only while `dist` > 0; the label shows it truncated, with thousands separators.
    void SetDistance(float dist);
    bool IsShown() const;

protected:
    void StopCounting();
    void StartCounting();
    void ShowLabel(const char* text);
    void Hide();
    float Remaining();
    virtual void ReachedTarget() {}

private:
    engine::Routine Count();
    engine::RoutineHandle updateCoroutine;
};

// Shows `text` in `color` as a floating message over the interface (the tween message template); always logged.
void ShowFloatingText(const std::string& text, engine::Color color);

}  // namespace velmora
