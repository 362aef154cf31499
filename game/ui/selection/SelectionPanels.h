#pragma once
// Shows the part of the selection screen the game-mode pop-up asked for: the map pages, the road map, or
// both when the screen was opened without a choice.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class SelectionPanels : public engine::Component {
public:
    engine::Ref<engine::GameObject> mapsPanel;
    engine::Ref<engine::RectTransform> roadMapPanel;
    engine::Vector2 roadMapAlonePosition;  // where the road map sits when it is the whole screen

    static void Fields(engine::FieldTable<SelectionPanels>& t);
    void Awake() override;
};

}  // namespace velmora
