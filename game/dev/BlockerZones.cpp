#include "game/dev/BlockerZones.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/drawing/DrawingBlockerController.h"

#include <algorithm>

namespace velmora {

void BlockerZones::Refresh() {
    areas.clear();
    for (DrawingBlockerController* blocker : engine::Engine::Current().FindObjectsOfType<DrawingBlockerController>())
        if (auto* box = blocker->GetComponent<engine::BoxCollider2D>()) areas.push_back(box->bounds());
}

// Ground standing above an area's top needs no road over it: the car drives there on the ground.
void BlockerZones::Raise(std::vector<GroundSample>& samples) const {
    for (const engine::Rect& area : areas) {
        float over = area.yMax() + kClear;
        for (size_t i = 0; i < samples.size(); ++i) {
            if (samples[i].x < area.xMin() - kMargin || samples[i].x > area.xMax() + kMargin) continue;
            if (samples[i].height && *samples[i].height >= over) continue;
            samples[i].clearAbove = std::max(samples[i].clearAbove.value_or(over), over);
        }
    }
}

}  // namespace velmora
