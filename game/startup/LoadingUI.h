#pragma once
// The loading screen: version, player id, and a bar that fills over loadingDuration but not to its end
// before start-up is done. At 100 it opens the garage.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class InitializeGame;
class LocalizedUI;

class LoadingUI : public engine::Component {
public:
    static constexpr const char* kProgressKey = "ui.loading.progress";

    engine::Ref<InitializeGame> initializer;
    float loadingDuration = 2;  // seconds
    engine::Ref<engine::Text> appVersion;
    engine::Ref<engine::Text> playerId;
    engine::Ref<LocalizedUI> progressText;
    engine::Ref<engine::Image> progessImage;
    int progressVal = 0;
    float startTime = 0;
    float diffTime = 0;
    bool isFinished = false;

    static void Fields(engine::FieldTable<LoadingUI>& t);

    void Start() override;
    void Update() override;

private:
    bool StartUpDone() const;
    bool ShowSettingsError();
    engine::Routine ShowPlayerId();
    engine::Routine FinishLoading();
};

}  // namespace velmora
