/*
 * Runs delayed and repeated actions as routines on one shared host object, which is made on first
 * use and kept across scene changes. The waits count real seconds rather than game time. Callers
 * get no handle, so they cannot stop an action, and whatever it captures must stay valid or be
 * checked inside it.
 */
#include "game/platform/StandInTimers.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace velmora {
namespace {

class StandInTimerHost : public engine::Component {
public:
    static constexpr const char* kObjectName = "_PlatformStandIns";

    static StandInTimerHost& Get() {
        engine::GameObject* holder = engine::Engine::Current().Find(kObjectName);
        if (!holder) {
            holder = engine::GameObject::Create(kObjectName);
            engine::DontDestroyOnLoad(holder);
        }
        auto* host = holder->GetComponent<StandInTimerHost>();
        // An object found by name may lack the component, so it is added here in either case.
        return host ? *host : *holder->AddComponent<StandInTimerHost>();
    }

    // The parameters are taken by value because the routine outlives the call that started it;
    // references would dangle after the first wait.
    static engine::Routine After(double seconds, std::function<void()> action) {
        co_await engine::Wait::RealSeconds(seconds);
        action();
    }
    static engine::Routine Every(double seconds, std::function<void()> action) {
        while (true) {
            // Waits before the first run, and again only after the action has returned.
            co_await engine::Wait::RealSeconds(seconds);
            action();
        }
    }
};

}  // namespace

void AfterRealSeconds(double seconds, std::function<void()> action) {
    StandInTimerHost::Get().StartRoutine(StandInTimerHost::After(seconds, std::move(action)));
}

void EveryRealSeconds(double seconds, std::function<void()> action) {
    StandInTimerHost::Get().StartRoutine(StandInTimerHost::Every(seconds, std::move(action)));
}

}  // namespace velmora
