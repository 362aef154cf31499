#pragma once
// A position shake on an interface object, after an optional pause and before another, once or forever.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class TweenShake : public engine::Component {
public:
    float duration = 0.5f;
    float prependDelay = 0;
    float appendDelay = 3;
    bool isLoop = true;
    int strength = 10;
    bool playOnStart = true;
    engine::Sequence sequence;

    static void Fields(engine::FieldTable<TweenShake>& t);

    void Start() override;
    void PlayTween();
    void PlayOnce();
    void PauseTween() { sequence.Pause(); }
    void ResumeTween() { sequence.Play(); }

private:
    engine::Tween Shake();
};

}  // namespace velmora
