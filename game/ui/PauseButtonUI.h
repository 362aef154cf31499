#pragma once
// The pause button of the heads-up display: opens the pause pop-up.
#include "engine/core/Component.h"

namespace velmora {

class PauseButtonUI : public engine::Component {
public:
    void Start() override;
    void PauseButtonClicked();
};

}  // namespace velmora
