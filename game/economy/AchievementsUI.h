#pragma once
// The achievements button: logs the press and asks for the achievements screen.
#include "engine/core/Component.h"

namespace velmora {

class AchievementsUI : public engine::Component {
public:
    void Start() override;
    void AchievementsButtonClicked();
};

}  // namespace velmora
