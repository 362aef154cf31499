#pragma once
// The leaderboard button: gone when the settings switch the leaderboard off; pressed, it opens the
// leaderboard, or first the nickname pop-up for a player without a name.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LeaderboardButtonUI : public engine::Component {
public:
    engine::Ref<engine::Text> rankLabel;  // optional
    int currentRank = 0;                  // 0: not known

    static void Fields(engine::FieldTable<LeaderboardButtonUI>& t);

    void Awake() override;
    void Start() override;
    void Clicked();
    // After a new best, or while no rank is known, the rank shown is cleared: the rank itself comes from
    // the leaderboard service, which has none to give offline.
    void RefreshRank(bool isHighScore);
};

}  // namespace velmora
