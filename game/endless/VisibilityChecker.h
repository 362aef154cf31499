#pragma once
// Whether any of a piece's watched renderers is on screen, refreshed every 0.2 seconds; the endless
// platforms recycle a piece once it is not. VisibilityUI marks a renderer to watch.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class VisibilityUI : public engine::Component {
public:
    bool isVisible = true;
    void OnBecameVisible() override { isVisible = true; }
    void OnBecameInvisible() override { isVisible = false; }
};

class VisibilityChecker : public engine::Component {
public:
    static constexpr float kCheckSeconds = 0.2f;

    bool isVisible = true;
    std::string itemId;
    std::vector<engine::Ref<VisibilityUI>> childList;

    static void Fields(engine::FieldTable<VisibilityChecker>& t);

    void Start() override;
    void Refresh();

private:
    engine::Routine Watch();
};

}  // namespace velmora
