#pragma once
// A button that breathes to draw the eye: a little larger, a little smaller, back, fifty times.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class ButtonTweenerUI : public engine::Component {
public:
    static constexpr int kBreaths = 50;

    engine::Ref<engine::Button> button;  // none: the one on this object

    static void Fields(engine::FieldTable<ButtonTweenerUI>& t);

    void Start() override;
};

}  // namespace velmora
