/*
 * Runs the car selection screen: browsing, buying, the jump of an owned car and the start of a
 * game. Buttons, arrow keys and swipes end in the same click handlers, which first pass through
 * ReadyWithSelection. The handlers change activeCarInfo, a working copy of the manager's
 * selection, and ActivateCar brings the model and the panels in line with it. Models are created
 * when first shown and kept in cars by id. The working copy goes back to CarManager only when the
 * player starts a game with an owned car.
 */
#include "game/garage/CarSelectionController.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/Pools.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioConstants.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/LevelData.h"
#include "game/core/logging/LogManager.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/settings/VelmoraPrefabConstants.h"
#include "game/economy/DailyBonusManager.h"
#include "game/garage/ButtonBinding.h"
#include "game/garage/CarColorSelectionUI.h"
#include "game/garage/CarInfoUI.h"
#include "game/garage/CarManager.h"
#include "game/garage/CarPriceUI.h"
#include "game/garage/CarUnlockController.h"
#include "game/garage/CharacterManager.h"
#include "game/garage/UnlockCarPopUp.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFlipController.h"
#include "game/vehicle/TankWheelController.h"
#include "game/core/logging/VelmoraLogConstants.h"

#include <cmath>

namespace velmora {
namespace {

// Null until the data store is active, so callers have to test the result.
std::shared_ptr<CommonData> Common() {
    return DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CommonData>() : nullptr;
}

}  // namespace

void CarSelectionController::Fields(engine::FieldTable<CarSelectionController>& t) {
    t.Add("askGameModeSelection", &CarSelectionController::askGameModeSelection)
        .Add("colorSelectionUI", &CarSelectionController::colorSelectionUI)
        .Add("carPriceUI", &CarSelectionController::carPriceUI)
        .Add("carInfoUI", &CarSelectionController::carInfoUI)
        .Add("carPlatform", &CarSelectionController::carPlatform)
        .Add("force", &CarSelectionController::force)
        .Add("position", &CarSelectionController::position)
        .Add("nextButton", &CarSelectionController::nextButton)
        .Add("prevButton", &CarSelectionController::prevButton)
        .Add("buyButton", &CarSelectionController::buyButton)
        .Add("playButton", &CarSelectionController::playButton);
}

void CarSelectionController::Start() {
    // The buttons are wired before the long wait in StartUp; presses in the meantime are turned
    // away by isReady.
    WireButtons();
    StartRoutine(StartUp());
}

void CarSelectionController::WireButtons() {
    BindButton(nextButton.Get(), this, &CarSelectionController::NextCarClicked);
    BindButton(prevButton.Get(), this, &CarSelectionController::PrevCarClicked);
    BindButton(buyButton.Get(), this, &CarSelectionController::BuyCarClicked);
    BindButton(playButton.Get(), this, &CarSelectionController::StartGameClicked);
}

engine::Routine CarSelectionController::StartUp() {
    engine::Time::SetTimeScale(1);
    LogManager::LogCustom(VelmoraLogConstants::EVENT_CAR_SELECTION_START);
    if (AudioManager::IsManagerActive()) AudioManager::Instance()->SetBGMusicVolume(0.4f);
    engine::PhysicsWorld::Get().SetGravity({0, -9.81f});
    // The results are dropped: the calls are there to bring both managers up before the waits
    // below.
    CarManager::Instance();
    CharacterManager::Instance();
    co_await CarManager::WaitForActivation();
    co_await DailyBonusManager::WaitForActivation();
    co_await GameManager::WaitForActivation();
    co_await CharacterManager::WaitForActivation();  // the driver in the displayed car wears the stored outfit
    GameManager::Instance()->CheckIsUpdateRequired();
    if (auto common = Common()) {
        if (!GameManager::Instance()->isUpdateRequired && common->isFirstInstall)
            DailyBonusManager::Instance()->CheckDailyBonus();  // the backend of this game never answers: nothing is offered
        common->isFirstInstall = true;
    }
    // Copied only after the waits, because the manager's list and selection are filled during its
    // own start-up.
    carList = CarManager::Instance()->carList;
    activeCarInfo = CarManager::Instance()->activeCarInfo;
    // A scene parameter of 0 keeps the stored car. Any other value replaces only the id, and only
    // in the working copy, so the stored selection stays as it was.
    if (int wanted = GameManager::Instance()->GetSceneParameter<int>(VelmoraConstants::SCENE_PARAMETER_SELECTED_VEHICLE_ID))
        activeCarInfo.activeCarId = wanted;
    ActivateCar();
    // Set after the first ActivateCar, so that no input can act on a screen without a car.
    isReady = true;
    // The wait for audio comes after isReady, so slow audio delays the music but not the buttons.
    co_await AudioManager::WaitForActivation();
    AudioManager::Instance()->PlayBackgroundMusic(AudioConstants::AUDIO_KEY_BACKGROUND_MENU);
}

bool CarSelectionController::HasSelection() const {
    return CarManager::IsManagerActive() && CarManager::Instance()->HasCar(activeCarInfo.activeCarId);
}

// Buttons do nothing until the first car shows; a selection that is no longer offered goes back to car 1.
bool CarSelectionController::ReadyWithSelection() {
    if (!isReady) return false;
    if (HasSelection()) return true;
    // The press that finds the selection gone is used up by the reset: the default car appears,
    // and the player has to press again.
    ClearController();
    return false;
}

// The arrows are hidden while the driver is being dressed: browsing waits with them.
void CarSelectionController::Update() {
    // Without a next button there is nothing to test, and browsing stays on.
    if (!isReady || (nextButton && !nextButton->gameObject()->activeInHierarchy())) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Right)) NextCarClicked();
    else if (engine::Input::GetKeyDown(engine::KeyCode::Left)) PrevCarClicked();
    ReadSwipe();
}

// Outside the interface, a swipe to the left shows the next car and to the right the previous one; a tap
// is a press of the buy button (the car jumps, or a locked one offers itself).
void CarSelectionController::ReadSwipe() {
    if (engine::Input::touchCount() == 0) return;
    // Only the first touch is followed; further fingers have no effect.
    const engine::Touch& touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began && !engine::Input::IsPointerOverUi(touch.fingerId))
        swipeStart = touch.position;
    if (touch.phase == engine::TouchPhase::Canceled) swipeStart.reset();
    // An empty swipeStart means the touch began on the interface or was cancelled, so its end is
    // ignored.
    if (!swipeStart || touch.phase != engine::TouchPhase::Ended) return;
    float dx = touch.position.x - swipeStart->x;
    swipeStart.reset();
    // Only the horizontal distance counts. A finger going from x 400 to x 150 gives dx -250, which
    // shows the next car if it reaches kSwipePixels; a purely vertical move gives 0 and counts as
    // a tap.
    if (std::abs(dx) < kSwipePixels) BuyCarClicked();
    else if (dx < 0) NextCarClicked();
    else PrevCarClicked();
}

void CarSelectionController::NextCarClicked() {
    if (!ReadyWithSelection()) return;
    LogManager::LogCustom(VelmoraLogConstants::EVENT_NEXT_CAR_CLICKED);
    int next = CarManager::Instance()->GetNextCarId(activeCarInfo.activeCarId);
    // The same id coming back means the last car is already shown. The press then opens the cross
    // promotion, provided the settings contain one.
    if (next != activeCarInfo.activeCarId) return ShowCar(next);
    if (GameManager::Instance()->firebaseSettings.CrossPromotionInfo)
        PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_CROSS_PROMOTION);
}

void CarSelectionController::PrevCarClicked() {
    if (!ReadyWithSelection()) return;
    LogManager::LogCustom(VelmoraLogConstants::EVENT_PREV_CAR_CLICKED);
    ShowCar(CarManager::Instance()->GetPrevCarId(activeCarInfo.activeCarId));
}

void CarSelectionController::ShowCar(int carId) {
    // Only the id changes. The paint in activeCarInfo is left alone until StartGameClicked
    // replaces it with the one chosen in the paint panel.
    activeCarInfo.activeCarId = carId;
    ActivateCar();
}

void CarSelectionController::BuyCarClicked() {
    if (!ReadyWithSelection()) return;
    int carId = activeCarInfo.activeCarId;
    if (!CarManager::Instance()->IsCarUnlocked(carId)) return OpenUnlockPopUp(carId);
    // One jump at a time: the flag holds until CoolDownJump clears it, so quick taps cannot add up
    // their impulses.
    if (isClicked) return;
    engine::GameObject* model = DisplayedCar();
    engine::Rigidbody2D* body = model ? model->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (!body) return;
    isClicked = true;
    // The force acts at an offset from the platform, not from the car. A platform at (2, 1) with
    // position (0.5, 0) gives the world point (2.5, 1); without a platform the offset counts from
    // the world origin.
    engine::Vector3 origin = carPlatform ? carPlatform->transform().position() : engine::Vector3{};
    body->AddForceAtPosition(force, {origin.x + position.x, origin.y + position.y}, engine::ForceMode2D::Impulse);
    StartRoutine(CoolDownJump());
}

engine::Routine CarSelectionController::CoolDownJump() {
    co_await engine::Wait::Seconds(kJumpCooldownSeconds);
    isClicked = false;
}

void CarSelectionController::OpenUnlockPopUp(int carId) {
    engine::GameObject* made = PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_UNLOCK_CAR);
    if (UnlockCarPopUp* popUp = made ? made->GetComponent<UnlockCarPopUp>() : nullptr) popUp->SetCar(carId);
}

void CarSelectionController::BuySpecificCar(int carId) {
    bool bought = CarManager::Instance()->UnlockCar(carId, true);
    // Logged for failed purchases too: car 3 adds "3_True" to the prefix when bought and "3_False"
    // when not.
    LogManager::LogCustom(std::string(VelmoraLogConstants::EVENT_BUY_CAR_CLICKED_PREFIX) + std::to_string(carId) + "_" + (bought ? "True" : "False"));
    if (bought) UnlockSpecificCar(carId);
}

// Changes only what is shown; ownership has to be recorded before, as BuySpecificCar does through
// UnlockCar. A car without a cached model has no lock to open, and ActivateCar then refreshes the
// price and the panels of the displayed car.
void CarSelectionController::UnlockSpecificCar(int carId) {
    auto it = cars.find(carId);
    if (it != cars.end())
        if (engine::GameObject* model = it->second.Get())
            if (auto* lock = model->GetComponent<CarUnlockController>()) lock->Unlock();
    ActivateCar();
}

void CarSelectionController::StartGameClicked() {
    if (!ReadyWithSelection()) return;
    LogManager::LogCustom(VelmoraLogConstants::EVENT_CAR_SELECTION_PLAY);
    if (ShouldOfferCrossPromotion()) {
        PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_CROSS_PROMOTION);
        return;
    }
    if (!CarManager::Instance()->IsCarUnlocked(activeCarInfo.activeCarId)) return OpenUnlockPopUp(activeCarInfo.activeCarId);
    CarColorSelectionUI* paints = colorSelectionUI.Get();
    // Without a paint panel the car is stored with no colour.
    activeCarInfo.colorInfo = paints ? paints->SelectedPaint() : std::nullopt;
    // Stored before the two ways on part, so the choice is kept whether the game mode pop-up opens
    // or the map scene loads.
    CarManager::Instance()->SelectCar(activeCarInfo);
    if (askGameModeSelection) {
        PopUpManager::Instance()->CreatePoolablePopUp(VelmoraPrefabConstants::POPUP_SELECT_GAME_MODE);
        return;
    }
    // The info bars were spawned under objects of this scene, so the pooled pieces are returned
    // before the next scene is loaded.
    for (const char* pool : {VelmoraConstants::POOL_CAR_COLOR_BUTTON, VelmoraConstants::POOL_CAR_INFO_BAR, VelmoraConstants::POOL_LOCK})
        engine::Pools::Get().DespawnAll(pool);
    GameManager::LoadScene(VelmoraConstants::SCENE_MAP_SELECTION);
}

bool CarSelectionController::ShouldOfferCrossPromotion() const {
    GameManager* game = GameManager::Instance();
    auto common = Common();
    if (!game->firebaseSettings.CrossPromotionInfo || !common || common->isCrossPromotionShowed) return false;
    auto levels = DataManager::Instance()->GetData<LevelData>();
    // Strictly more plays than the period: with an AskPeriod of 5 the offer first comes at a total
    // of 6.
    return levels && levels->GetTotalPlayCount() > game->firebaseSettings.RateUsInfo.AskPeriod;
}

void CarSelectionController::ClearController() {
    // A selection that is still offered is left alone, so calling this with a valid car changes
    // nothing.
    if (HasSelection()) return;
    LogManager::LogCustom(VelmoraLogConstants::EVENT_RESET_CAR_SELECTION);
    activeCarInfo = ActiveCarInfo{};
    ActivateCar();
}

// Drops whatever was browsed to and shows the manager's selection again.
void CarSelectionController::ResetController() {
    activeCarInfo = CarManager::Instance()->activeCarInfo;
    ActivateCar();
}

// Destroys the cached models except the one of the selected car; a destroyed one is created anew
// when its car is next shown.
void CarSelectionController::ResetCachedCars() {
    for (auto it = cars.begin(); it != cars.end();) {
        if (it->first == activeCarInfo.activeCarId) {
            ++it;
            continue;
        }
        if (engine::GameObject* model = it->second.Get()) {
            // The lock is released first, since the component is gone once its model is destroyed.
            if (auto* lock = model->GetComponent<CarUnlockController>()) lock->ReleaseLock();
            engine::DestroyImmediate(model);
        }
        // erase returns the next entry, so the loop advances here or by the increment above, never
        // both.
        it = cars.erase(it);
    }
}

// Null when the selected car has no model yet or its reference no longer resolves; ActivateCar
// then creates one.
engine::GameObject* CarSelectionController::DisplayedCar() const {
    auto it = cars.find(activeCarInfo.activeCarId);
    return it == cars.end() ? nullptr : it->second.Get();
}

void CarSelectionController::ActivateCar() {
    const CarInfo* car = CarManager::Instance()->GetCar(activeCarInfo.activeCarId);
    // For a car that is not offered, the current model and panels stay as they are.
    if (!car) return;
    // All models share the platform, so the others are hidden before the selected one is switched
    // on.
    for (auto& [id, ref] : cars)
        if (engine::GameObject* model = ref.Get()) model->SetActive(false);
    engine::GameObject* model = DisplayedCar();
    if (!model) model = CreateCarModel(*car);
    if (!model) return;
    model->SetActive(true);
    // A jump may have left the model moved or tilted, so it is put back at the platform's origin,
    // upright.
    model->transform().SetLocalPosition({});
    model->transform().SetLocalRotation(0);
    // Passes the new pose to the physics world now instead of leaving it with the old one until a
    // later update.
    engine::PhysicsWorld::Get().SyncTransforms();
    if (CarPriceUI* price = carPriceUI.Get()) price->RefreshPrice(car->Id);
    if (CarInfoUI* info = carInfoUI.Get()) info->SetCarInfo(*car);
    // The paint panel gets the model as well as the car data, so this has to come after the model
    // is found or created.
    if (CarColorSelectionUI* paints = colorSelectionUI.Get()) paints->RefreshColorDetails(*car, *model);
}

// A show model: the car's look and body without its driving parts.
engine::GameObject* CarSelectionController::CreateCarModel(const CarInfo& car) {
    engine::Transform* parent = carPlatform ? &carPlatform->transform() : nullptr;
    engine::GameObject* model = engine::Instantiate(VelmoraPrefabConstants::PREFAB_CARS_BASE + car.PrefabName, parent);
    if (!model) return nullptr;
    auto* lock = model->AddComponent<CarUnlockController>();
    lock->carId = car.Id;
    // Removed at once, because ActivateCar switches the model on right after this method returns
    // and the driving parts must be gone by then.
    if (auto* driving = model->GetComponent<CarController>()) engine::DestroyImmediate(driving);
    if (auto* flips = model->GetComponent<CarFlipController>()) engine::DestroyImmediate(flips);
    for (auto* spinner : model->GetComponentsInChildren<TankWheelController>(true)) engine::DestroyImmediate(spinner);
    // With only the horizontal position frozen, the jump can lift and tilt the car but not push it
    // off sideways.
    if (auto* body = model->GetComponent<engine::Rigidbody2D>()) body->SetConstraints(engine::RigidbodyConstraints2D::FreezePositionX);
    // Stored by id, so DisplayedCar finds this model the next time the car is shown.
    cars[car.Id] = model;
    return model;
}

}  // namespace velmora
