#pragma once
// The leaderboard: a friends panel and a world-wide panel, filled by the leaderboard service (which,
// offline, has no scores to give).
#include "game/ui/social/ShownPopUp.h"

namespace velmora {

class LeaderboardPopUp : public ShownPopUp {
public:
    engine::Ref<engine::GameObject> friendPanel;
    engine::Ref<engine::GameObject> worldWidePanel;
    bool isReady = false;
    int myRank = 0;
    int myScore = 0;

    static void Fields(engine::FieldTable<LeaderboardPopUp>& t);

protected:
    void Shown() override { isReady = true; }
};

}  // namespace velmora
