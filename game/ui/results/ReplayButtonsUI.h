#pragma once
// Beside the results of a drive: watch the kept best run of this level or map again (its strokes drawn as
// they were), and export the attempt that just ended as a replay file in the data directory.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LocalizedUI;

class ReplayButtonsUI : public engine::Component {
public:
    engine::Ref<engine::Button> watchButton, exportButton;
    engine::Ref<LocalizedUI> exportLabel;  // says "saved" once the file is written

    static void Fields(engine::FieldTable<ReplayButtonsUI>& t);
    void Start() override;
    void OnEnable() override { Refresh(); }

    void Refresh();
    void WatchBestRun();
    void ExportAttempt();
};

}  // namespace velmora
