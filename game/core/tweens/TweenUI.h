#pragma once
// A floating message: it rises and its text fades, then it removes itself.
#include "game/core/tweens/RisingMessage.h"

namespace velmora {

class TweenUI : public RisingMessage {
public:
    static void Fields(engine::FieldTable<TweenUI>& t);

    void Start() override;
    void OnDestroy() override;
};

}  // namespace velmora
