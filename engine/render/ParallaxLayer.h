#pragma once
// A background layer that follows a target (the car) by a fraction of its movement, so far layers seem to
// move slower. With repeatWidth set, the layer jumps by whole repeats to stay around the main camera (its
// art should cover two repeats).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T> class FieldTable;

class ParallaxLayer : public Component {
public:
    Ref<GameObject> target;
    Vector2 followFactor{0.9f, 0.9f};   // 1: moves with the target; 0: stays put
    float repeatWidth = 0;              // world units; 0: no wrapping

    void SetTarget(GameObject* newTarget);  // restarts following from where both stand now

    static void Fields(FieldTable<ParallaxLayer>& t);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Anchor();
    bool anchored = false;
    Vector3 layerStart;
    Vector3 targetStart;
    float wrapOffset = 0;
};

}  // namespace engine
