#pragma once
// The heads-up display's booster button: opens the booster pop-up, or shows and hides a booster menu.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class BoosterMainUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> boosterMenu;  // optional

    static void Fields(engine::FieldTable<BoosterMainUI>& t);
    void Start() override;
    void OpenBoosterPopUp();
    void ToggleBoosterMenu();
};

}  // namespace velmora
