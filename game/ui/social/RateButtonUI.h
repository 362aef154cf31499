#pragma once
// The rate button: shown only to a player who never rated; pressed, it opens the rating prompt and goes.
#include "engine/core/Component.h"

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class RateButtonUI : public engine::Component {
public:
    static void Fields(engine::FieldTable<RateButtonUI>&) {}

    void OnEnable() override;  // a player who rated never sees it again
    void Start() override;
    void Clicked();
};

}  // namespace velmora
