#pragma once
// The sound switch: follows CommonData.isSoundEnabled, mutes or unmutes the audio manager, and shows the
// mute icon (or the on/off images) to match.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class AudioControllerUI : public engine::Component {
public:
    engine::Ref<engine::Image> muteIcon;  // optional
    engine::Ref<engine::Image> onImage;   // used without a mute icon
    engine::Ref<engine::Image> offImage;
    bool isSoundActive = true;

    static void Fields(engine::FieldTable<AudioControllerUI>& t);

    void Start() override { StartRoutine(ApplyStoredSwitch()); }
    void ToggleSound();
    void RefreshSound();

private:
    engine::Routine ApplyStoredSwitch();
};

}  // namespace velmora
