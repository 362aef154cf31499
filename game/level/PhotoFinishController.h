#pragma once
// The photo-finish flag of an endless map: crossing it unlocks the next map once, says so with the
// category pop-up, and tells the game manager which map to offer next.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class EdgeCollider2D;
class SpriteRenderer;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

struct MapInfo;

class PhotoFinishController : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> flagSprite;
    engine::Ref<engine::EdgeCollider2D> edgeCollider;
    bool isTriggered = false;
    const MapInfo* nextMapInfo = nullptr;  // the settings' record of the map after the current one

    static void Fields(engine::FieldTable<PhotoFinishController>& t);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void DisableFlag();
};

}  // namespace velmora
