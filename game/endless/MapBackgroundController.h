#pragma once
// Switches on the current map's generator objects and background in the game scene: the other maps'
// generators are switched off, their backgrounds removed. The main camera clears to the map's colour, so
// what shows under the sky (deep in a pit) carries on its hills' shade.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class BackgroundColorController;

class MapBackgroundController : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> backgroundList;   // by map type value
    std::vector<engine::Ref<engine::GameObject>> mapGeneratorList;  // by map type value
    engine::Ref<BackgroundColorController> colorController;         // none: found in the scene
    std::vector<engine::Color> clearColorList;                      // by map type value; none: left as it is

    static void Fields(engine::FieldTable<MapBackgroundController>& t);

    void Awake() override;
};

}  // namespace velmora
