/*
 * Enters the drawing components in the engine's component type table, each under a string that
 * equals its class name.
 */
#include "game/drawing/DrawingComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "game/drawing/ClearLineUI.h"
#include "game/drawing/DrawLimitController.h"
#include "game/drawing/DrawLimitUI.h"
#include "game/drawing/DrawingBlockerController.h"
#include "game/drawing/LineDrawController.h"
#include "game/drawing/LineRemover.h"
#include "game/drawing/ObjectRemover.h"
#include "game/drawing/StrokeDemonstration.h"

namespace velmora {

// The strings do not follow the class names by themselves: renaming a class leaves its registered
// name as it was until the string is changed too. A new drawing component needs its own line to be
// registered here.
void RegisterDrawingComponents() {
    engine::ComponentTypes::Register<LineDrawController>("LineDrawController");
    engine::ComponentTypes::Register<DrawLimitController>("DrawLimitController");
    engine::ComponentTypes::Register<DrawingBlockerController>("DrawingBlockerController");
    engine::ComponentTypes::Register<ClearLineUI>("ClearLineUI");
    engine::ComponentTypes::Register<DrawLimitUI>("DrawLimitUI");
    engine::ComponentTypes::Register<LineRemover>("LineRemover");
    engine::ComponentTypes::Register<ObjectRemover>("ObjectRemover");
    engine::ComponentTypes::Register<StrokeDemonstration>("StrokeDemonstration");
}

}  // namespace velmora
