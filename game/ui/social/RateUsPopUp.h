#pragma once
// The rating prompt: five stars that light up in a wave until one is picked. Five stars lead to the store
// page and end the asking for good; fewer lead to a feedback e-mail.
#include "game/core/logging/LogValue.h"
#include "game/ui/social/ShownPopUp.h"

#include "engine/routine/Routine.h"

#include <vector>

namespace velmora {

class RateUsPopUp : public ShownPopUp {
public:
    static constexpr float kStarStepSeconds = 0.1f;  // real time: the settings open it with the game stopped
    static constexpr int kStoreStars = 5;

    std::vector<engine::Ref<engine::GameObject>> starList;  // the lit stars, in order
    std::vector<engine::Ref<engine::Button>> starButtons;   // one under each lit star
    int selectedStar = 0;                                    // 0: none
    LogParameters logDict;
    engine::Ref<engine::Button> rateButton;

    static void Fields(engine::FieldTable<RateUsPopUp>& t);

    void Init() override;
    void StarClicked(int starId);
    void RateButtonClicked();

protected:
    void Shown() override;

private:
    void StartStarAnimation();
    engine::Routine StarAnimation();
    void ShowStars(int count);
    void SetRateButtonEnabled(bool enabled);

    engine::RoutineHandle routine;
};

}  // namespace velmora
