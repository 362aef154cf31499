#pragma once
// The settings button: opens the settings pop-up.
#include "engine/core/Component.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class SettingsUI : public engine::Component {
public:
    static void Fields(engine::FieldTable<SettingsUI>&) {}

    void Start() override;
    void SettingsButtonClicked();
};

}  // namespace velmora
