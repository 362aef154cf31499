#pragma once
// The iOS store's leaderboards and achievements; nothing is sent anywhere.
#include "game/services/StoreServiceManager.h"

namespace velmora {

class GameCenterManager : public StoreServiceManager<GameCenterManager> {
public:
    // Records the sign-in result, logs "GC_Login_Finish" and reports ready.
    void ProcessAuthentication(bool success);
};

}  // namespace velmora
