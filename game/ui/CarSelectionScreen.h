#pragma once
// What the garage screen does when it opens, until the garage itself takes over: the first garage start
// ends the first-launch bonus, and the minimum version is checked.
#include "engine/core/Component.h"

namespace velmora {

class CarSelectionScreen : public engine::Component {
public:
    void Start() override { StartRoutine(Opened()); }

private:
    engine::Routine Opened();
};

}  // namespace velmora
