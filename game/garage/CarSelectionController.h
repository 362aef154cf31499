#pragma once
// The garage, the game's main menu: one car at a time on its platform, browsed in catalogue order by the
// arrow buttons, a swipe or the arrow keys; its name, rating bars, price and lock look; buying a locked
// car; painting an owned one; and the drive button, which stores the selection and moves on.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/settings/CarInfo.h"
#include "game/garage/ActiveCarInfo.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {
class Button;
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CarColorSelectionUI;
class CarInfoUI;
class CarPriceUI;

class CarSelectionController : public engine::Component {
public:
    static constexpr float kJumpCooldownSeconds = 2;
    static constexpr float kSwipePixels = 80;  // a horizontal drag at least this long browses

    bool askGameModeSelection = true;
    engine::Ref<CarColorSelectionUI> colorSelectionUI;
    engine::Ref<CarPriceUI> carPriceUI;
    engine::Ref<CarInfoUI> carInfoUI;
    std::vector<CarInfo> carList;
    ActiveCarInfo activeCarInfo;
    engine::Ref<engine::GameObject> carPlatform;
    std::map<int, engine::Ref<engine::GameObject>> cars;
    bool isClicked = false;
    engine::Vector2 force{0, 40};
    engine::Vector2 position{0.3f, 0};  // from the platform's origin
    bool isReady = false;
    // The screen's own buttons, wired when the scene starts.
    engine::Ref<engine::Button> nextButton, prevButton, buyButton, playButton;

    static void Fields(engine::FieldTable<CarSelectionController>& t);
    void Start() override;
    void Update() override;  // arrow keys and swipes

    void NextCarClicked();
    void PrevCarClicked();
    void BuyCarClicked();
    void StartGameClicked();
    void BuySpecificCar(int carId);
    void UnlockSpecificCar(int carId);
    void ClearController();
    void ResetController();
    void ResetCachedCars();
    void ActivateCar();

    engine::GameObject* DisplayedCar() const;
    bool HasSelection() const;

private:
    engine::Routine StartUp();
    engine::Routine CoolDownJump();
    void WireButtons();
    void ShowCar(int carId);
    engine::GameObject* CreateCarModel(const CarInfo& car);
    void ReadSwipe();
    bool ReadyWithSelection();
    bool ShouldOfferCrossPromotion() const;
    void OpenUnlockPopUp(int carId);

    std::optional<engine::Vector2> swipeStart;
};

}  // namespace velmora
