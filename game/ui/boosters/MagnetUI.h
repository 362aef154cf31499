#pragma once
// The magnet indicator of the heads-up display; switching it switches the car's magnet.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CarMagnetController;

class MagnetUI : public engine::Component {
public:
    engine::Ref<engine::Image> background;                // shown while the magnet is on
    engine::Ref<CarMagnetController> carMagnetController;  // found in the scene on first use

    static void Fields(engine::FieldTable<MagnetUI>& t);
    void ActivateMagnet() { Switch(true); }
    void DeactivateMagnet() { Switch(false); }

private:
    void Switch(bool on);
};

}  // namespace velmora
