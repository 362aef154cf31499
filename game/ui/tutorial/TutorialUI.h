#pragma once
// A tutorial overlay: it holds the car and the drawing until a moment has passed, then the player's first
// touch closes it and starts the drive (that touch already draws). Its tutorial counts as done the moment
// it shows, so it never shows again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/data/TutorialInfoData.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class CarController;
class LineDrawController;

class TutorialUI : public engine::Component {
public:
    TutorialType tutorialType = TutorialType::Starter;
    float delay = 1;  // seconds before a touch closes it
    bool isTouchEnabled = false;
    engine::Ref<CarController> carController;
    engine::Ref<LineDrawController> drawController;

    static void Fields(engine::FieldTable<TutorialUI>& t);

    void Start() override;
    void Update() override;
    void CloseTutorial();

private:
    engine::Routine EnableTouchAfterDelay();
    LineDrawController* Lines();
};

}  // namespace velmora
