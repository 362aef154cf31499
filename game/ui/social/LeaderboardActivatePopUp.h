#pragma once
// Offers to connect the leaderboard through the social network; whoever opened it hears the answer.
#include "game/core/popups/PopUpBase.h"

#include <functional>

namespace velmora {

class LeaderboardActivatePopUp : public PopUpBase {
public:
    std::function<void(bool)> leaderboardActivateEvent;

    static void Fields(engine::FieldTable<LeaderboardActivatePopUp>& t);

    void Init() override;
    void OkClicked();
};

}  // namespace velmora
