#pragma once
// A demonstration of drawing on a tutorial screen: a recorded stroke drawn again and again by a line
// controller of its own, a mockup (no stars, no colliders, so it touches nothing of the drive), in the
// road's look, just inside the left of the view. Its lines go with it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/drawing/LineCommandInfo.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class LineDrawController;

class StrokeDemonstration : public engine::Component {
public:
    static constexpr const char* DEFAULT_STROKE = "Json/TutorialStroke";

    std::string strokePath = DEFAULT_STROKE;  // a document {"commands": [...]}, positions from the stroke's start
    float loopSeconds = 2.5f;                 // from one start of the stroke to the next
    float viewShareX = 0.6f, viewShareY = 0.6f;   // where in the view the stroke starts, from its lower left
    float scale = 0.45f;                          // of the recorded stroke: it fits beside the car

    static void Fields(engine::FieldTable<StrokeDemonstration>& t);
    // The commands of a stroke document; empty (logged) when it cannot be read.
    static std::vector<LineCommandInfo> ReadStroke(const std::string& path);

    void Start() override;

private:
    engine::Routine Loop();
    std::vector<LineCommandInfo> PlacedInView() const;

    std::vector<LineCommandInfo> stroke;
    engine::Ref<LineDrawController> lines;
};

}  // namespace velmora
