#pragma once
// A scale pulse on an interface object: a punch (or a scale to a value) between two pauses, once or
// forever.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class TweenScale : public engine::Component {
public:
    float punchScale = 0.2f;
    float duration = 1;
    float appendDelay = 3;
    float prependDelay = 3;
    bool isLoop = false;
    bool playOnStart = true;
    bool setInitialScaleToZero = false;
    bool usePunchScale = true;
    engine::Sequence sequence;

    static void Fields(engine::FieldTable<TweenScale>& t);

    void Awake() override;
    void Start() override;
    void RestartTween();
    void PlayOnce();
    void StopTween() { sequence.Kill(); }
};

}  // namespace velmora
