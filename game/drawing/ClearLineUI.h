#pragma once
// The clear-lines button of the game screen: a press wipes every line. Removed at once when the settings
// switch the feature off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class LineDrawController;

class ClearLineUI : public engine::Component {
public:
    engine::Ref<LineDrawController> drawController;  // set in the scene; else the tagged controller

    static void Fields(engine::FieldTable<ClearLineUI>& t);

    void ClearAllLines();

    void Awake() override;
};

}  // namespace velmora
