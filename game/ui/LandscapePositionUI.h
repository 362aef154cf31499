#pragma once
// A heads-up piece that moves elsewhere in a landscape window, where the car sits under the top centre
// column of a portrait phone: the element's own anchored position in portrait, `landscapePosition` when the
// screen is wider than tall.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class LandscapePositionUI : public engine::Component {
public:
    engine::Vector2 landscapePosition;

    static void Fields(engine::FieldTable<LandscapePositionUI>& t);

    void Awake() override;
    void LateUpdate() override;

private:
    void Place();
    std::optional<engine::Vector2> portraitPosition;
};

}  // namespace velmora
