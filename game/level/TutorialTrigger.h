#pragma once
// An area on a level's road that starts a tutorial when the car reaches it, unless the player has had it.
#include "engine/core/Component.h"
#include "game/core/data/TutorialInfoData.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class TutorialTrigger : public engine::Component {
public:
    TutorialType tutorialType = TutorialType::DrawBlocker;

    static void Fields(engine::FieldTable<TutorialTrigger>& t);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace velmora
