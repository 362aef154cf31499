#pragma once
// The read-out of a level's drawing budget: the whole units of road still to draw, shown only while the
// level has a budget.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class DrawLimitController;
class LocalizedUI;

class DrawLimitUI : public engine::Component {
public:
    static constexpr const char* AMOUNT_PARAMETER = "Amount";
    static constexpr int LOOK_UP_FRAMES = 30;  // how often a drive without a budget is asked again

    engine::Ref<engine::GameObject> panel;  // shown with the budget
    engine::Ref<LocalizedUI> label;         // its text, with the amount as a parameter

    static void Fields(engine::FieldTable<DrawLimitUI>& t);

    void Update() override;
    int shownAmount() const { return shown; }

private:
    engine::Ref<DrawLimitController> limit;
    int shown = -1;
};

}  // namespace velmora
