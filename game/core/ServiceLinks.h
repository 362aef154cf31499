#pragma once
// What the floors below the services ask of them without seeing them: each service manager fills its
// link when it wakes (the link answers only while that manager lives). Without one the backend reads
// offline, ads are skipped, the player is not logged in to the social network and no achievements screen
// opens.
#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"

#include <functional>

namespace velmora {

class ServiceLinks : public engine::EngineModule {
public:
    std::function<bool()> isBackendOnline;
    std::function<int()> serverDayOfYear;  // the backend's server time, 1..366 in local time
    std::function<void()> showInterstitialAd;
    std::function<bool()> isSocialLoggedIn;
    std::function<void()> showAchievementsUI;

    static ServiceLinks& Current() { return engine::Engine::Current().GetOrAddModule<ServiceLinks>(); }
    bool IsBackendOnline() const { return isBackendOnline && isBackendOnline(); }
    int ServerDayOfYear() const { return serverDayOfYear ? serverDayOfYear() : 0; }  // 0 without a backend
    bool IsSocialLoggedIn() const { return isSocialLoggedIn && isSocialLoggedIn(); }
};

}  // namespace velmora
