// The end of a drive: the empty tank, the continue offer, the game over of an endless run and of a level.
#include "game/vehicle/CarController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/SecurePrefs.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/LevelData.h"
#include "game/core/data/ScoreData.h"
#include "game/services/AdmobManager.h"
#include "game/core/settings/LevelInfo.h"
#include "game/core/popups/PopUpBase.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/core/tweens/TweenHelper.h"
#include "game/core/tweens/TweenPoolableHelper.h"
#include "game/drawing/DrawLimitCollaborators.h"
#include "game/drawing/LineDrawController.h"
#include "game/economy/AchievementManager.h"
#include "game/vehicle/CarFlipController.h"
#include "game/vehicle/CarFuelController.h"
#include "game/vehicle/ContinueOffer.h"
#include "game/vehicle/EndlessRunParts.h"
#include "game/vehicle/LevelEnding.h"

namespace velmora {
namespace {

constexpr float kEndMusicVolume = 0.1f;
constexpr float kLevelSuccessTimeScale = 0.5f;

template <class T> std::shared_ptr<T> Record() {
    return DataManager::IsManagerActive() ? DataManager::Instance()->GetData<T>() : nullptr;
}

int TotalPlayCount() {
    int total = 0;
    if (auto score = Record<ScoreData>()) total += score->GetTotalPlayCount();
    if (auto levels = Record<LevelData>()) total += levels->GetTotalPlayCount();
    return total;
}

// The run counts for the best-run, total, with-this-car and road-drawn tasks.
void ReportToAchievements(const EndlessRunResult& run) {
    AchievementManager::Report(TaskTypes::DriveXMeters, run.distance);
    AchievementManager::Report(TaskTypes::DriveTotalXMeters, run.distance);
    AchievementManager::Report(TaskTypes::DriveXMetersWithYCar, run.distance, {"CarName", run.carName});
    AchievementManager::Report(TaskTypes::DrawXMeters, run.drawDistance);
}

void LowerMusic() {
    if (AudioManager::IsManagerActive()) AudioManager::Instance()->SetBGMusicVolume(kEndMusicVolume);
}

}  // namespace

void CarController::StopFuelIsOverRoutine() { StopRoutine(fuelIsOverCoroutine); }

engine::Routine CarController::FuelIsOver() {
    co_await engine::Wait::Seconds(kFuelIsOverSeconds);
    fuelIsOverCoroutine = {};
    AskWatchAndContinue(true);
}

float CarController::BestDistance() const {
    const GameManager* game = GameManager::Instance();
    if (const LevelInfo* level = game->selectedLevel) {
        auto levels = Record<LevelData>();
        return levels ? float(levels->GetLevelScore(level->levelId).maxScore) : 0;
    }
    auto score = Record<ScoreData>();
    return score ? score->GetScoreData(game->mapType).maxDistance : 0;
}

bool CarController::ShouldOfferContinue(bool videoAvailable) const {
    const WatchForRewardInfo& rule = GameManager::Instance()->firebaseSettings.WatchForReward;
    float distance = GetDistance();
    return !isRevived && videoAvailable && int(distance) >= rule.Distance &&
           distance >= BestDistance() * float(rule.Percentage) / 100.0f;
}

void CarController::AskWatchAndContinue(bool isFuelFinished) {
    bool videoAvailable = AdmobManager::IsManagerActive() && AdmobManager::Instance()->IsRewardedVideoAvailable();
    if (CarFlipController* flips = FlipController()) flips->EnableFlipController(false);
    TweenHelper::DestroyAllTweens();
    TweenPoolableHelper::DestroyAllTweens();
    if (ShouldOfferContinue(videoAvailable)) return OpenContinueOffer(isFuelFinished);
    ResumeCarPhysics(false);
    GameOver(isFuelFinished);
}

// A pop-up that cannot take the answer counts as the player giving up, so the drive always ends or goes on.
void CarController::OpenContinueOffer(bool isFuelFinished) {
    EnableCarCollider(false);
    engine::Ref<CarController> self(this);
    auto answer = [self, isFuelFinished](bool watched) {
        CarController* car = self.Get();
        if (!car) return;
        if (watched) return car->Revive();
        car->ResumeCarPhysics(false);
        car->GameOver(isFuelFinished);
    };
    engine::GameObject* popUp = PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_WATCH_AND_CONTINUE);
    auto* offer = popUp ? popUp->GetComponent<IContinueOfferPopUp>() : nullptr;
    if (offer) return offer->SetContinueCallback(answer);
    if (auto* shown = popUp ? popUp->GetComponent<PopUpBase>() : nullptr) shown->ClosePopUp();  // nothing to offer
    answer(false);
}

void CarController::GameOver(bool isFuelFinished) {
    if (GameManager::Instance()->selectedLevel)
        return GameOverForTargetType(isFuelFinished ? LevelFailReason::Fuel : LevelFailReason::Crash, int(GetDistance()),
                                     false);
    float oldBest = BestDistance();
    GameOverGeneric();
    ReportEndlessResult(oldBest);
    LowerMusic();
}

// The game-over pop-up takes the run's result through IEndlessRunListener; the achievements hear of it too.
void CarController::ReportEndlessResult(float oldBest) {
    // The results pop-up is hidden in the scene between runs, so it is looked for among inactive objects too.
    for (IEndlessResultPopUp* results : FindAllImplementing<IEndlessResultPopUp>(true)) {
        results->SetGameResults(coinCounter, int(ScoreDistance()), ScoreDistance() > oldBest);
        break;
    }
    GameManager* game = GameManager::Instance();
    if (TotalPlayCount() >= game->firebaseSettings.AdInfo.AdShowMinValue) game->TryShowInterstitialAd();
    EndlessRunResult result;
    result.coins = coinCounter;
    result.distance = int(ScoreDistance());
    result.isHighScore = ScoreDistance() > oldBest;
    if (LineDrawController* draw = DrawController()) result.drawDistance = int(draw->totalDrawDistance);
    result.carName = carInfo.PrefabName;
    for (IEndlessRunListener* listener : FindAllImplementing<IEndlessRunListener>()) listener->EndlessRunEnded(result);
    ReportToAchievements(result);
}

// The distance counter's farthest point when the scene has one, else the car's own travel.
float CarController::ScoreDistance() {
    if (!distanceUI) {
        std::vector<IDistanceCounter*> counters = FindAllImplementing<IDistanceCounter>();
        if (!counters.empty()) distanceUI = dynamic_cast<engine::Component*>(counters.front());
    }
    auto* counter = dynamic_cast<IDistanceCounter*>(distanceUI.Get());
    return counter ? counter->Distance() : GetDistance();
}

void CarController::UpdateMaxDistance() {
    if (GameManager::Instance()->selectedLevel || GameManager::IsSpectating()) return;  // a level's best is its score record's
    if (auto score = Record<ScoreData>()) score->GetScoreData(GameManager::Instance()->mapType).UpdateMaxDistance(ScoreDistance());
}

void CarController::DestroyAllRocks() {
    for (IRockSource* rocks : FindAllImplementing<IRockSource>()) rocks->DestroyAllRocks();
}

void CarController::GameOverGeneric() {
    isActive = false;
    StopFuelIsOverRoutine();
    EnableCarCollider(false);
    for (ILowFuelWarning* warning : FindAllImplementing<ILowFuelWarning>()) warning->ActivateEffect(false);
    UpdateMaxDistance();
    engine::SecurePrefs::Save();
    StartRoutine(FreezeCar({}));
    if (CarFuelController* fuel = fuelController.Get()) fuel->StopFuelController();
    if (LineDrawController* draw = DrawController()) draw->isEnabled = false;
    LowerMusic();
}

// A second cause (say the time limit after a crash) finds the drive over already and is ignored.
void CarController::GameOverForTargetType(LevelFailReason failReason, int score, bool isSucceed) {
    if (!isActive) return;
    isActive = false;
    StartRoutine(LevelEnd(failReason, score, isSucceed));
}

// A success plays its last second at half speed; then the pop-up gets the result before the targets
// record it, so its star bonus is reckoned against the earlier best.
engine::Routine CarController::LevelEnd(LevelFailReason failReason, int score, bool isSucceed) {
    if (isSucceed) {
        engine::Time::SetTimeScale(kLevelSuccessTimeScale);
        co_await engine::Wait::Seconds(1);
        engine::Time::SetTimeScale(1);
    }
    auto* targets = dynamic_cast<ILevelTargets*>(FindComponentImplementing<ILevelTargets>());
    LevelResult result{failReason, isSucceed, score, coinCounter, targets ? targets->StarCount() : 0, false};
    result.highScore = BeatsLevelBest(score);
    GameOverGeneric();
    const char* path = isSucceed ? VelmoraPrefabConstants::POPUP_LEVEL_COMPLETE : VelmoraPrefabConstants::POPUP_LEVEL_FAILED;
    if (engine::GameObject* popUp = PopUpManager::Instance()->CreatePoolablePopUp(path))
        if (auto* receiver = popUp->GetComponent<ILevelResultPopUp>()) receiver->SetLevelResult(result);
    if (targets) targets->ReportLevelResult(result);
}

bool CarController::BeatsLevelBest(int score) const {
    const LevelInfo* level = GameManager::Instance()->selectedLevel;
    auto levels = Record<LevelData>();
    if (!level || !levels) return false;
    auto it = levels->levelDict.find(level->levelId);
    return it != levels->levelDict.end() && it->second.maxScore < score;
}

}  // namespace velmora
