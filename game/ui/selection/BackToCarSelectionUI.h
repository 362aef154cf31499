#pragma once
// The back button of the selection screens: hands the road map's pieces back, then the garage.
#include "engine/core/Component.h"

namespace velmora {

class BackToCarSelectionUI : public engine::Component {
public:
    void Start() override;
    void BackButtonClicked();

private:
    engine::Routine LoadCarSelection();
};

}  // namespace velmora
