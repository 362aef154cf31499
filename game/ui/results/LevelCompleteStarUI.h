#pragma once
// The row of stars on the level-complete pop-up: the earned ones grow in one after another.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LevelCompleteStarUI : public engine::Component {
public:
    static constexpr float kStarSeconds = 0.25f;

    std::vector<engine::Ref<engine::GameObject>> starList;  // in order, set in the layout
    int starCount = 0;

    static void Fields(engine::FieldTable<LevelCompleteStarUI>& t);

    void SetStarCount(int starCounter);
    void HideStars();

private:
    engine::Routine GrowIn(engine::GameObject* star, float delay);
};

}  // namespace velmora
