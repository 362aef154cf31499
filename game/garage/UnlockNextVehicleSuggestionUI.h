#pragma once
// A hint shown after a failed level: the cheapest locked car, when the player can already afford it, slides
// in with its picture; its button opens the garage on that car.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class UnlockNextVehicleSuggestionUI : public engine::Component {
public:
    static constexpr float kRevealSeconds = 0.5f;

    bool isSuggestionActive = false;
    int cheapestLockedCarId = 0;
    float targetY = -450;
    engine::Ref<engine::GameObject> targetGO;
    engine::Ref<engine::GameObject> thumbnailParent;
    engine::Ref<engine::Button> goButton;

    static void Fields(engine::FieldTable<UnlockNextVehicleSuggestionUI>& t);
    void Start() override;

    void GoToNextVehicle();

private:
    engine::Routine Reveal();
};

}  // namespace velmora
