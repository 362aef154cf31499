/*
 * Measures how far right of its starting x the car has come and shows the furthest value reached.
 * Follow finds the car by its tag, notes the start and then feeds SetDistance every 0.1 seconds.
 */
#include "game/endless/DistanceUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/settings/VelmoraConstants.h"

namespace velmora {

void DistanceUI::Fields(engine::FieldTable<DistanceUI>& t) { t.Add("distanceText", &DistanceUI::distanceText); }

engine::Routine DistanceUI::Follow() {
    co_await engine::Wait::EndOfFrame();
    car = engine::Engine::Current().FindWithTag(VelmoraConstants::TAG_CAR);
    if (engine::GameObject* c = car.Get()) startPositionX = c->transform().position().x;
    SetDistance(0);
    while (true) {
        co_await engine::Wait::Seconds(kRefreshSeconds);
        if (engine::GameObject* c = car.Get()) {
            endPositionX = c->transform().position().x;
            SetDistance(endPositionX - startPositionX);
        }
    }
}

void DistanceUI::SetDistance(float dist) {
    // Only a new furthest point counts: after 120, rolling back to 90 leaves 120 standing.
    if (dist <= distance) return;
    distance = dist;
    Show(CorvaneUtilities::ToFormattedThousands(int64_t(dist)));
}

void DistanceUI::ResetDistance() {
    // Written directly, since SetDistance would refuse to go down to 0. The start position is
    // kept, so later readings are still measured from it.
    distance = 0;
    Show("0");
}

void DistanceUI::Show(const std::string& text) {
    if (!distanceText) distanceText = GetComponent<engine::Text>();
    if (engine::Text* label = distanceText.Get()) label->text = text;
}

}  // namespace velmora
