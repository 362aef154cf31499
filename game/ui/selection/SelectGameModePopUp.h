#pragma once
// Asked on the garage's play button: the hand-made levels (the road map) or an endless run (the map pages).
// The choice rides to the selection screen as a scene parameter.
#include "game/core/popups/PopUpBase.h"

#include <string>

namespace velmora {

class SelectGameModePopUp : public PopUpBase {
public:
    static constexpr const char* PANEL_PARAMETER = "SelectionPanel";
    static constexpr const char* PANEL_ROAD_MAP = "RoadMap";
    static constexpr const char* PANEL_MAPS = "Maps";

    engine::Ref<engine::Button> levelsButton;
    engine::Ref<engine::Button> endlessButton;
    engine::Ref<engine::Button> closeButton;

    static void Fields(engine::FieldTable<SelectGameModePopUp>& t);

    void Init() override;
    void ModeSelected(const std::string& panel);
};

}  // namespace velmora
