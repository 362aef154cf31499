/*
 * Gathers the visibility markers below a piece and keeps one flag that tells whether at least one
 * of them is on screen.
 */
#include "game/endless/VisibilityChecker.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"

#include <algorithm>

namespace velmora {
namespace {

// Walks the tree depth first; markers on the starting object itself are not collected.
void Collect(engine::Transform& parent, std::vector<engine::Ref<VisibilityUI>>& into) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        for (VisibilityUI* watched : child->gameObject()->GetComponents<VisibilityUI>()) into.emplace_back(watched);
        Collect(*child, into);
    }
}

}  // namespace

void VisibilityChecker::Fields(engine::FieldTable<VisibilityChecker>& t) { t.Add("itemId", &VisibilityChecker::itemId); }

void VisibilityChecker::Start() {
    childList.clear();
    Collect(transform(), childList);
    // With no markers the routine is not started, and isVisible keeps its initial true.
    if (!childList.empty()) StartRoutine(Watch());
}

void VisibilityChecker::Refresh() {
    // A marker that has been destroyed counts as not visible.
    isVisible = std::ranges::any_of(childList, [](const engine::Ref<VisibilityUI>& c) { return c && c->isVisible; });
}

engine::Routine VisibilityChecker::Watch() {
    while (true) {
        co_await engine::Wait::Seconds(kCheckSeconds);
        Refresh();
    }
}

}  // namespace velmora
