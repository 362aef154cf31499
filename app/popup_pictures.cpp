// popup_pictures: opens the garage headless and shows the small pop-ups one after the other (rating,
// settings, update, nickname, leaderboard, login, cross promotion, hidden bonus, share to unlock), saving a
// picture of each once its opening animation has played; fails when one does not open.
//   build/release/app/popup_pictures OUTPUT_DIR [WIDTH HEIGHT]   (default: half the phone size)
#include "app/PictureRun.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/popups/PopUpBase.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/garage/CarSelectionController.h"
#include "game/ui/social/RateUsPopUp.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace velmora;
using C = VelmoraPrefabConstants;

const std::vector<std::pair<const char*, const char*>> kPopUps = {
    {C::POPUP_RATE_2, "rate-us"},
    {C::POPUP_SETTINGS, "settings"},
    {C::POPUP_UPDATE_REQUIRED, "update-required"},
    {C::POPUP_CHANGE_NAME, "change-name"},
    {C::POPUP_LEADERBOARD, "leaderboard"},
    {C::POPUP_LEADERBOARD_ACTIVATE, "leaderboard-activate"},
    {C::POPUP_FACEBOOK_LOGIN, "login"},
    {C::POPUP_CROSS_PROMOTION, "cross-promotion"},
    {C::POPUP_EASTER_EGG, "easter-egg"},
    {C::POPUP_SHARE_AND_UNLOCK_CAR, "share-and-unlock"},
};

template <class T> T* Find() { return engine::Engine::Current().FindObjectOfType<T>(); }

PopUpBase* OpenPopUp() {
    for (PopUpBase* popUp : engine::Engine::Current().FindObjectsOfType<PopUpBase>())
        if (popUp->IsOpen()) return popUp;
    return nullptr;
}

class PopUpScript : public PictureScript {
public:
    bool ok = true;

    void Start() override { StartRoutine(Run()); }

private:
    // Real time: the settings stop the game's clock while they show.
    static engine::Routine Seconds(float s) { co_await engine::Wait::RealSeconds(s); }

    void Expect(bool condition, const std::string& what) {
        fmt::print("{} {}\n", condition ? "ok" : "FAILED", what);
        ok = ok && condition;
    }

    engine::Routine Run() {
        co_await engine::Wait::Until([] { return Find<CarSelectionController>() && Find<CarSelectionController>()->isReady; });
        GameManager::Instance()->firebaseSettings.CrossPromotionInfo =
            CrossPromotionInfo{"Velmora Rally", "Race the hills against the clock.", "Sprites/UI/Promotion",
                               "https://store.example.com/velmora-rally"};
        co_await Seconds(1);
        for (const auto& [path, picture] : kPopUps) {
            PopUpManager::Instance()->CreatePoolablePopUp(path);
            co_await Seconds(0.9f);
            PopUpBase* shown = OpenPopUp();
            Expect(shown != nullptr, path);
            save(fmt::format("{}.png", picture));
            if (auto* rate = dynamic_cast<RateUsPopUp*>(shown)) {
                rate->RateButtonClicked();  // no star yet: the message
                co_await Seconds(0.3f);
                save("rate-us-no-star.png");
                rate->StarClicked(3);
                co_await Seconds(0.1f);
                save("rate-us-four-stars.png");
            }
            if (shown) shown->ClosePopUp();
            co_await Seconds(0.5f);
        }
        engine::Engine::Current().Quit();
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path("screenshots");
    int width = argc > 3 ? std::atoi(argv[2]) : 0;
    int height = argc > 3 ? std::atoi(argv[3]) : 0;
    return RunPictures(
        "popup_pictures", out, 120, [](engine::GameObject& holder) { return holder.AddComponent<PopUpScript>(); },
        [](PictureScript* script) { return script && static_cast<PopUpScript*>(script)->ok ? 0 : 1; },
        PictureSize{width, height});
}
