/*
 * Loads a recorded stroke and replays it in a loop through a mockup line controller added to the
 * same object. Start prepares the stroke and the controller, then Loop clears the lines, places
 * the stroke in the current view and plays it each round. The recording itself stays unchanged, so
 * each placement starts from the original positions and scaling does not build up. If the stroke
 * is empty, no controller is added and no loop starts.
 */
#include "game/drawing/StrokeDemonstration.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/Codecs.h"
#include "engine/json/Record.h"
#include "engine/render/Camera.h"
#include "game/drawing/LineDrawController.h"

namespace velmora {
namespace {

// Stands for the outer JSON object, so that the command array inside it can be read through a
// field table.
struct StrokeDocument {
    std::vector<LineCommandInfo> commands;
    static void Fields(engine::FieldTable<StrokeDocument>& t) { t.Add("commands", &StrokeDocument::commands); }
};

}  // namespace

// The lower bound on loopSeconds keeps a wait between rounds, and the view shares of 0 to 1 keep
// the stroke's start within the view.
void StrokeDemonstration::Fields(engine::FieldTable<StrokeDemonstration>& t) {
    t.Add("strokePath", &StrokeDemonstration::strokePath)
        .Add("loopSeconds", &StrokeDemonstration::loopSeconds, {.min = 0.1})
        .Add("viewShareX", &StrokeDemonstration::viewShareX, {.min = 0, .max = 1})
        .Add("viewShareY", &StrokeDemonstration::viewShareY, {.min = 0, .max = 1})
        .Add("scale", &StrokeDemonstration::scale, {.min = 0.01, .max = 10});
}

std::vector<LineCommandInfo> StrokeDemonstration::ReadStroke(const std::string& path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    StrokeDocument document;
    // A failed read gives the same empty list as a document without commands, so Start needs just
    // one test.
    if (!text || !engine::FromJson(text->text, document, path)) {
        engine::Log::Error("StrokeDemonstration: the stroke '{}' could not be read", path);
        return {};
    }
    return document.commands;
}

void StrokeDemonstration::Start() {
    stroke = ReadStroke(strokePath);
    if (stroke.empty()) return;
    auto* mockup = gameObject()->AddComponent<LineDrawController>();
    mockup->isMockup = true;
    // When no controller is found, the mockup keeps its own materials and width.
    if (const LineDrawController* road = LineDrawController::Find()) {  // the drive's look
        mockup->roadMaterials = road->roadMaterials;
        mockup->width = road->width;
    }
    lines = mockup;
    StartRoutine(Loop());
}

engine::Routine StrokeDemonstration::Loop() {
    // The reference is resolved anew each round, so the loop ends once the controller is gone.
    while (LineDrawController* mockup = lines.Get()) {
        mockup->ResetLineDrawController();
        mockup->PlayCommands(PlacedInView());
        co_await engine::Wait::Seconds(loopSeconds);
    }
}

// The stroke as it starts at its place in the view as it stands now.
std::vector<LineCommandInfo> StrokeDemonstration::PlacedInView() const {
    engine::Camera* camera = engine::Camera::main();
    // Without a camera the stroke starts at the world's origin.
    engine::Vector2 start{0, 0};
    if (camera) {
        engine::Rect view = camera->ViewRect();
        // For a view from x -10 that is 20 wide, a share of 0.6 starts the stroke at x 2; a
        // command at 4 with scale 0.45 then lands at 3.8.
        start = {view.xMin() + view.width * viewShareX, view.yMin() + view.height * viewShareY};
    }
    std::vector<LineCommandInfo> placed = stroke;
    for (LineCommandInfo& command : placed) {
        command.posX = start.x + command.posX * scale;
        command.posY = start.y + command.posY * scale;
    }
    return placed;
}

}  // namespace velmora
