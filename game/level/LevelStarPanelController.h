#pragma once
// The heads-up row of star icons of a level: an icon lights as each star of the attempt arrives. Endless
// runs have no stars, so the panel removes itself there.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LevelStarPanelController : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> starList;  // the icons, in order
    int starCount = 0;

    static void Fields(engine::FieldTable<LevelStarPanelController>& t);

    void Awake() override;
    void Start() override { RefreshPanel(); }
    void RefreshPanel();
    void CollectStar();
};

}  // namespace velmora
