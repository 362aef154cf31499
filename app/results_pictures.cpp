// results_pictures: plays level 3 and an endless run headless by a fixed script and saves a picture of
// every pop-up on the way: the level lost (a fall with no continue offered), restarted; the continue offer
// after a crash on the last straight, its rewarded video and the revive's ribbon; the level won with the endless invitation, its
// coins doubled by a video with the coin spray; restarted and left through the pause pop-up; then an
// endless run over the photo finish (the new-map pop-up), its results, and the restart that leads to the
// map selection with the new map.
//   build/release/app/results_pictures OUTPUT_DIR [WIDTH HEIGHT]   (default: half the phone size)
#include "app/PictureRun.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/settings/LevelInfo.h"
#include "game/core/settings/MapInfo.h"
#include "game/dev/Autoplayer.h"
#include "game/economy/InventoryManager.h"
#include "game/garage/CarSelectionController.h"
#include "game/level/LevelManager.h"
#include "game/level/PhotoFinishController.h"
#include "game/platform/ads/HouseAdCard.h"
#include "game/ui/PauseButtonUI.h"
#include "game/ui/PausePopUp.h"
#include "game/ui/ResumeRibbonUI.h"
#include "game/ui/RewardedVideoButtonUI.h"
#include "game/ui/WatchAndContinuePopUp.h"
#include "game/ui/WatchAndEarnCoinsPopUp.h"
#include "game/ui/results/CategoryCompletePopUp.h"
#include "game/ui/results/EndlessModeUnlockedPopUp.h"
#include "game/ui/results/GameOverPopUp.h"
#include "game/ui/results/LevelCompletePopUp.h"
#include "game/ui/results/LevelFailedPopUp.h"
#include "game/ui/selection/SelectionPanels.h"
#include "game/vehicle/CarController.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>

namespace {

using namespace velmora;

constexpr int kLevel = 3;  // the level that opens the endless mode
constexpr float kNearPhotoFinish = 120;

template <class T> T* Find() { return engine::Engine::Current().FindObjectOfType<T>(); }
// Pooled pop-ups wait inactive under the pop-up manager: the one shown is the active one.
template <class T> T* Shown() {
    for (T* popUp : engine::Engine::Current().FindObjectsOfType<T>())
        if (popUp->IsOpen()) return popUp;
    return nullptr;
}
CarController* Car() { return Find<CarController>(); }

class ResultsScript : public PictureScript {
public:
    bool ok = true;
    int failures = 0;

    void Start() override { StartRoutine(Run()); }

private:
    static engine::Routine Seconds(float s) { co_await engine::Wait::Seconds(s); }
    static engine::Routine RealSeconds(float s) { co_await engine::Wait::RealSeconds(s); }
    // At most `seconds` of game time for the condition; answers nothing, the caller checks.
    static engine::Routine Until(std::function<bool()> condition, float seconds) {
        const float until = engine::Time::time() + seconds;
        co_await engine::Wait::Until([condition, until] { return condition() || engine::Time::time() > until; });
    }

    bool Expect(bool condition, const std::string& what) {
        fmt::print("{} {}\n", condition ? "ok" : "FAILED", what);
        if (!condition && Car())
            fmt::print("  the car: distance {:.1f}, active {}, revived {}\n", Car()->GetDistance(), Car()->isActive,
                       Car()->isRevived);
        if (!condition) save("failed_" + std::to_string(++failures) + ".png");
        ok = ok && condition;
        return condition;
    }

    void Autoplay(bool on) {
        if (Autoplayer* player = Find<Autoplayer>()) engine::DestroyImmediate(player->gameObject());
        if (on) engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>()->car = Car();
    }

    static void TossOntoItsRoof(CarController& car) {
        engine::Rigidbody2D* body = car.carRigidbody.Get();
        body->SetPosition(body->position() + engine::Vector2{0, 1.5f});
        body->SetRotation(170);
        body->SetVelocity({0, 2});
        body->SetAngularVelocity(-60);
    }

    // To its reward, then closed as a player closes it.
    static engine::Routine WatchTheVideo() {
        co_await engine::Wait::Until([] { return !Find<HouseAdCard>() || Find<HouseAdCard>()->RewardEarned(); });
        if (HouseAdCard* card = Find<HouseAdCard>()) card->Close();
        co_await engine::Wait::NextFrame();
    }

    // The run's end may show an interstitial: closed as soon as it lets the player.
    static engine::Routine CloseAnInterstitial() {
        co_await RealSeconds(0.5f);
        HouseAdCard* card = Find<HouseAdCard>();
        if (!card || card->IsRewarded()) co_return;
        co_await engine::Wait::Until([] { return !Find<HouseAdCard>() || Find<HouseAdCard>()->CanClose(); });
        if (HouseAdCard* shown = Find<HouseAdCard>()) shown->Close();
        co_await engine::Wait::NextFrame();
    }

    engine::Routine Run() {
        co_await engine::Wait::Until([] { return Find<CarSelectionController>() && Find<CarSelectionController>()->isReady; });
        // The starter tutorial is the selection pictures' business: this player has seen it.
        DataManager::Instance()->GetData<CommonData>()->CompleteTutorial(TutorialType::Starter);
        GameManager::Instance()->SelectLevel(*LevelManager::Instance()->GetLevelInfo(kLevel));
        GameManager::LoadScene(VelmoraConstants::SCENE_GAME);
        co_await engine::Wait::Until([] { return Car() && Car()->isActive; });
        co_await LoseTheLevel();
        co_await ContinueAfterAVideo();
        co_await WinTheLevel();
        co_await RestartAndPause();
        co_await PassThePhotoFinish();
        Finish();
    }

    // Nobody draws: the car falls into the first gap, too early for a continue offer.
    engine::Routine LoseTheLevel() {
        co_await Seconds(1.5f);
        save("01_level_3_driving.png");
        co_await Until([] { return Shown<LevelFailedPopUp>() != nullptr; }, 30);
        Expect(Find<WatchAndContinuePopUp>() == nullptr, "a fall short of the offer's distance offers no continue");
        if (!Expect(Shown<LevelFailedPopUp>() != nullptr, "the level is lost")) co_return;
        co_await Seconds(3);
        save("02_level_failed.png");
        Shown<LevelFailedPopUp>()->RestartGame();
        co_await Seconds(0.3f);
        Expect(Find<ResumeRibbonUI>() && Find<ResumeRibbonUI>()->IsRunning(), "the restart runs the ready-set-go ribbon");
        save("03_restart_ribbon.png");
        co_await Until([] { return Car()->isActive && !Find<ResumeRibbonUI>()->IsRunning(); }, 5);
    }

    // The autoplayer takes the car over the gaps; on the last straight it is tossed onto its roof and
    // crashes, far enough on for the offer (and where a standing start needs no ramp: the autoplayer draws
    // for a moving car). The autoplayer stays on for the rest of the level.
    engine::Routine ContinueAfterAVideo() {
        Autoplay(true);
        co_await Until([] { return Car()->GetDistance() > 92; }, 60);
        TossOntoItsRoof(*Car());
        co_await Until([] { return Shown<WatchAndContinuePopUp>() != nullptr; }, 15);
        if (!Expect(Shown<WatchAndContinuePopUp>() != nullptr, "a crash past the first gap offers a continue")) co_return;
        co_await Seconds(1.0f);
        save("04_continue_offer.png");
        Shown<WatchAndContinuePopUp>()->ContinueButtonClicked();
        co_await RealSeconds(4);
        Expect(Find<HouseAdCard>() != nullptr, "continuing plays the house rewarded video");
        save("05_rewarded_video.png");
        co_await WatchTheVideo();
        co_await Until([] { return Find<ResumeRibbonUI>()->IsRunning(); }, 5);
        co_await Seconds(0.9f);
        save("06_revive_ribbon.png");
        co_await Until([] { return Car()->isRevived; }, 5);
        Expect(Car()->isRevived && Car()->isActive, "the car is revived once the video paid");
    }

    // The autoplayer takes it to the finish; the first win of this level invites to the endless mode.
    engine::Routine WinTheLevel() {
        co_await Until([] { return Shown<LevelCompletePopUp>() != nullptr; }, 90);
        if (!Expect(Shown<LevelCompletePopUp>() != nullptr, "the level is won")) co_return;
        Autoplay(false);
        co_await Seconds(0.8f);
        Expect(Find<EndlessModeUnlockedPopUp>() != nullptr, "the first win opens the endless invitation");
        save("07_endless_invitation.png");
        if (auto* invitation = Find<EndlessModeUnlockedPopUp>()) invitation->CancelButtonClicked();
        co_await Seconds(3);
        save("08_level_complete.png");
        LevelCompletePopUp* complete = Shown<LevelCompletePopUp>();
        RewardedVideoButtonUI* video = complete->rewardedVideoButton.Get();
        const int coins = InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Coin);
        video->DoubleYourCoinsClicked();
        co_await Seconds(0.8f);
        save("09_double_coins_offer.png");
        Shown<WatchAndEarnCoinsPopUp>()->OkButtonClicked();
        co_await RealSeconds(1);
        co_await WatchTheVideo();
        co_await Seconds(0.55f);
        save("10_coin_spray.png");
        Expect(InventoryManager::Instance()->GetInventoryItem(InventoryItemType::Coin) == coins + video->coin,
               "the video paid the result's coins again");
        co_await Seconds(2);
    }

    engine::Routine RestartAndPause() {
        if (LevelCompletePopUp* complete = Shown<LevelCompletePopUp>()) complete->RestartGame();
        co_await Until([] { return Car()->isActive && !Find<ResumeRibbonUI>()->IsRunning(); }, 5);
        Expect(Shown<LevelCompletePopUp>() == nullptr && Car()->isActive, "restarted, driving again");
        Autoplay(true);
        co_await Seconds(3);
        Find<PauseButtonUI>()->PauseButtonClicked();
        co_await RealSeconds(1);
        Expect(Shown<PausePopUp>() != nullptr && engine::Time::timeScale() == 0, "the pause button stops the game");
        save("11_pause.png");
        Autoplay(false);
        Shown<PausePopUp>()->BackToMainMenu();
        co_await Until([] { return Find<CarSelectionController>() && Find<CarSelectionController>()->isReady; }, 10);
        Expect(engine::Engine::Current().ActiveSceneName() == VelmoraConstants::SCENE_CAR_SELECTION, "left for the garage");
        co_await Seconds(1);
        save("12_garage_after_pause.png");
    }

    // An endless run on the first map, autoplayed over the photo finish (brought nearer, so that the
    // picture needs no long drive), then crashed and not continued.
    engine::Routine PassThePhotoFinish() {
        GameManager* game = GameManager::Instance();
        const_cast<MapInfo*>(game->GetMapInfo(MapType::Endless))->photoFinishDistance = kNearPhotoFinish;
        game->SelectMap(MapType::Endless);
        GameManager::LoadScene(VelmoraConstants::SCENE_GAME);
        co_await engine::Wait::Until([] { return Car() && Car()->isActive; });
        Autoplay(true);
        Find<Autoplayer>()->keepDrivingAtPhotoFinish = false;  // the pop-up waits for its picture
        co_await Until([] { return Shown<CategoryCompletePopUp>() != nullptr || !Car()->isActive; }, 240);
        if (!Expect(Shown<CategoryCompletePopUp>() != nullptr, "the photo finish opens the new-map pop-up")) co_return;
        co_await RealSeconds(1);
        save("13_category_complete.png");
        Expect(engine::Time::timeScale() == 0, "the run waits while it shows");
        Shown<CategoryCompletePopUp>()->ContinueButtonClicked();
        Autoplay(false);
        co_await Until([] { return Shown<WatchAndContinuePopUp>() != nullptr || !Car()->isActive; }, 60);
        if (WatchAndContinuePopUp* offer = Shown<WatchAndContinuePopUp>()) offer->CloseButtonClicked();
        co_await Until([] { return Shown<GameOverPopUp>() != nullptr; }, 10);
        co_await CloseAnInterstitial();
        if (!Expect(Shown<GameOverPopUp>() != nullptr, "the run ends in its results")) co_return;
        co_await Seconds(2.5f);
        save("14_endless_results.png");
        Shown<GameOverPopUp>()->RestartGame();
        co_await Until([] { return Find<SelectionPanels>() != nullptr; }, 10);
        co_await Seconds(1.5f);
        Expect(GameManager::Instance()->mapType == MapType::Earth, "after the photo finish the restart chooses the new map");
        save("15_map_selection_new_map.png");
    }
};

}  // namespace

int main(int argc, char** argv) {
    const PictureArguments arguments = ParsePictureArguments(argc, argv);
    return RunPictures(
        "results_pictures", arguments.out, 900, [](engine::GameObject& holder) { return holder.AddComponent<ResultsScript>(); },
        [](PictureScript* script) { return script && static_cast<ResultsScript*>(script)->ok ? 0 : 1; },
        arguments.size);
}
