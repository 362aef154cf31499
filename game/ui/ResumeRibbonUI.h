#pragma once
// The ready-set-go ribbon that holds the car for a moment whenever driving resumes: after a restart the
// car is let go at its end, after a revive the given callback lets it go a quarter of a second later.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/vehicle/ReviveHooks.h"

#include <functional>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LocalizedUI;

class ResumeRibbonUI : public engine::Component, public IResumeRibbon {
public:
    static constexpr float kStepSeconds = 0.75f;
    static constexpr float kCallbackDelaySeconds = 0.25f;
    static constexpr float kHeldMusicVolume = 0.1f;
    static constexpr float kDrivingMusicVolume = 0.4f;

    engine::Ref<LocalizedUI> ribbonText;
    engine::Ref<engine::GameObject> grid;

    static void Fields(engine::FieldTable<ResumeRibbonUI>& t);
    static engine::Color StepColor(int step);   // 3 red, 2 yellow, 1 green
    static const char* StepTextKey(int step);
    static const char* StepAudioKey(int step);

    void RestartResumeRibbon(std::function<void()> callback) override;
    bool IsRunning() const { return bool(ribbonRoutine); }
    int ShownStep() const { return shownStep; }

private:
    void ShowRibbon(bool show);
    void HoldTheCar();
    void ShowStep(int step);
    void LetGo(bool resumeTheCar);
    engine::Routine Run(std::function<void()> callback);

    engine::RoutineHandle ribbonRoutine;
    int shownStep = 0;
};

}  // namespace velmora
