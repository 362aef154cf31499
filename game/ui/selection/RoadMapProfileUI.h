#pragma once
// The player's portrait on the current level's button, bobbing to say "you are here".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class RoadMapProfileUI : public engine::Component {
public:
    static constexpr const char* kMovingChild = "Bg";  // found again when a pooled button comes back

    engine::Ref<engine::Image> profileImage;
    engine::Ref<engine::RectTransform> bg;  // the moving part
    engine::Tween seq;

    static void Fields(engine::FieldTable<RoadMapProfileUI>& t);
    void Start() override { RefreshUI(); }
    void OnDisable() override { seq.Kill(); }
    void RefreshUI();
};

}  // namespace velmora
