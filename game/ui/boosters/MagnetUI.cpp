/*
 * Switches the indicator image and the car's magnet together, so the display follows the effect.
 */
#include "game/ui/boosters/MagnetUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "game/vehicle/CarMagnetController.h"

namespace velmora {

void MagnetUI::Fields(engine::FieldTable<MagnetUI>& t) {
    t.Add("background", &MagnetUI::background).Add("carMagnetController", &MagnetUI::carMagnetController);
}

void MagnetUI::Switch(bool on) {
    if (engine::Image* image = background.Get()) image->gameObject()->SetActive(on);
    // The search runs while the reference is empty; if no controller is found, just the image
    // changes and the next switch searches again.
    if (!carMagnetController) carMagnetController = engine::Engine::Current().FindObjectOfType<CarMagnetController>();
    if (CarMagnetController* magnet = carMagnetController.Get()) magnet->EnableMagnet(on);
}

}  // namespace velmora
