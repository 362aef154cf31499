#pragma once
// Tints the background sprite with one of seven colours at random on the Earth map; other maps keep theirs.
#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class SpriteRenderer;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class BackgroundColorController : public engine::Component {
public:
    std::vector<engine::Color> colorList;
    engine::Ref<engine::SpriteRenderer> bgSprite;  // none: the object's own

    BackgroundColorController();
    static void Fields(engine::FieldTable<BackgroundColorController>& t);

    void ChangeBackgroundColor();
};

}  // namespace velmora
