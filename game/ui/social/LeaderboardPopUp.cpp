/*
 * Binds the friends and world-wide panels to the field table, after the fields that come through
 * ShownPopUp.
 */
#include "game/ui/social/LeaderboardPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"

namespace velmora {

void LeaderboardPopUp::Fields(engine::FieldTable<LeaderboardPopUp>& t) {
    t.Inherit<ShownPopUp>()
        .Add("friendPanel", &LeaderboardPopUp::friendPanel)
        .Add("worldWidePanel", &LeaderboardPopUp::worldWidePanel);
}

}  // namespace velmora
