#pragma once
// The heads-up label naming the level being played.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LevelUI : public engine::Component {
public:
    engine::Ref<engine::Text> level;

    static void Fields(engine::FieldTable<LevelUI>& t);
    void Start() override;
};

}  // namespace velmora
