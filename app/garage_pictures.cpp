// garage_pictures: plays the loading screen, the garage and drives headless by a fixed script and saves
// pictures of them: the loading bar half way, three cars in three paints (and a locked one), the driver's
// editor, an endless run on each map, and a crash with the driver thrown; fails when a screen does not open.
//   build/release/app/garage_pictures OUTPUT_DIR [WIDTH HEIGHT]   (default: half the phone size)
#include "app/PictureRun.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/core/popups/PopUpBase.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/MapType.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/dev/Autoplayer.h"
#include "game/economy/InventoryManager.h"
#include "game/garage/CarColorSelectionUI.h"
#include "game/garage/CarColorUI.h"
#include "game/garage/CarManager.h"
#include "game/garage/CarSelectionController.h"
#include "game/garage/CharacterCustomizationMainUI.h"
#include "game/garage/CharacterManager.h"
#include "game/garage/CharacterPartUI.h"
#include "game/garage/CharacterSelectionPanelUI.h"
#include "game/garage/RagdollController.h"
#include "game/garage/RagdollGenerator.h"
#include "game/startup/GameSetup.h"
#include "game/startup/LoadingUI.h"
#include "game/vehicle/CarController.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
namespace fs = std::filesystem;

struct Shot {
    int carId;
    size_t paint;  // index into the car's colours
    const char* file;
};

class GarageScript : public PictureScript {
public:
    bool ok = true;

    void Start() override { StartRoutine(Run()); }

private:
    static engine::Routine Seconds(float s) { co_await engine::Wait::Seconds(s); }
    // At most `seconds` of game time for the condition; the caller checks it.
    static engine::Routine Until(std::function<bool()> condition, float seconds) {
        const float until = engine::Time::time() + seconds;
        co_await engine::Wait::Until([condition, until] { return condition() || engine::Time::time() > until; });
    }

    bool Expect(bool condition, const std::string& what) {
        fmt::print("{} {}\n", condition ? "ok" : "FAILED", what);
        ok = ok && condition;
        return condition;
    }

    static CarSelectionController* Garage() { return engine::Engine::Current().FindObjectOfType<CarSelectionController>(); }

    engine::Routine Run() {
        // The bar takes its scene's loading time to fill: half of it in.
        co_await engine::Wait::RealSeconds(1);
        Expect(engine::Engine::Current().FindObjectOfType<LoadingUI>() != nullptr, "the loading screen shows");
        save("loading.png");
        co_await Until([] { return Garage() && Garage()->isReady; }, 30);
        if (!Expect(Garage() && Garage()->isReady, "the garage opens")) co_return Finish();
        co_await Seconds(1);
        for (Shot shot : {Shot{1, 3, "garage_minnow_yellow.png"}, Shot{7, 1, "garage_offroader_khaki.png"},
                          Shot{12, 1, "garage_monstertruck_purple.png"}}) {
            CarManager::Instance()->UnlockCar(shot.carId, false);
            Garage()->activeCarInfo.activeCarId = shot.carId;
            Garage()->UnlockSpecificCar(shot.carId);
            co_await Seconds(0.2f);
            auto& buttons = Garage()->colorSelectionUI->colorSelectionButtonList;
            if (shot.paint < buttons.size() && buttons[shot.paint]) buttons[shot.paint]->ColorSelectButtonClicked();
            co_await Seconds(1.5f);
            save(shot.file);
        }
        Garage()->activeCarInfo.activeCarId = 16;
        Garage()->ActivateCar();
        co_await Seconds(1.5f);
        save("garage_locked_stallion.png");
        co_await DressTheDriver();
        for (MapType map : kAllMapTypes) co_await DriveOn(map);
        co_await CrashADrive();
        Finish();
    }

    static CarController* Car() { return engine::Engine::Current().FindObjectOfType<CarController>(); }

    // An endless run on the map, autoplayed until it is well under way.
    engine::Routine DriveOn(MapType map) {
        GameManager::Instance()->SelectMap(map);
        GameManager::LoadScene(VelmoraConstants::SCENE_GAME);
        co_await Until([] { return Car() && Car()->IsPrepared(); }, 20);
        const std::string name(engine::EnumToName(map).value_or("?"));
        if (!Expect(Car() && Car()->IsPrepared(), "an endless run on " + name + " starts")) co_return;
        engine::Ref<CarController> car = Car();
        engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>()->car = car;
        co_await Until([car] { return !car || car->GetDistance() > 60; }, 40);
        Expect(car && car->GetDistance() > 60, "the run on " + name + " drives on");
        save(fmt::format("endless_{}.png", name));
    }

    // In the player's own car (the painted monster truck), a hat and glasses tried on.
    engine::Routine DressTheDriver() {
        CarSelectionController* garage = Garage();
        garage->activeCarInfo.activeCarId = 12;
        garage->ActivateCar();
        garage->colorSelectionUI->colorSelectionButtonList[1]->ColorSelected();
        garage->activeCarInfo.colorInfo = garage->colorSelectionUI->SelectedPaint();
        CarManager::Instance()->SelectCar(garage->activeCarInfo);  // as the drive button stores it
        auto* mode = engine::Engine::Current().FindObjectOfType<CharacterCustomizationMainUI>();
        mode->OpenCustomizationPanel();
        co_await Seconds(0.5f);
        auto* panel = engine::Engine::Current().FindObjectOfType<CharacterSelectionPanelUI>();
        for (const auto& ref : panel->partButtonList)
            if (CharacterPartUI* button = ref.Get(); button && (button->charPart.partId == 32 || button->charPart.partId == 42 ||
                                                               button->charPart.partId == 3))
                button->SelectCharacterPart();
        co_await Seconds(1.2f);
        save("character_editor.png");
        for (const CharacterPart& part : CharacterManager::Instance()->GetActivePartList())
            CharacterManager::Instance()->AddCharacterPart(part, true);
        mode->CloseCustomizationPanel();
    }

    // An endless drive, autoplayed for a while, then tossed onto its roof: the driver lets go (as on a
    // crash) and is thrown. The drive's own ending is held back for the picture: without a rewarded video
    // to offer a continue, a crash freezes the car at once and seats a fresh driver for the result.
    engine::Routine CrashADrive() {
        GameManager::Instance()->SelectMap(MapType::Endless);
        GameManager::LoadScene(VelmoraConstants::SCENE_GAME);
        // The autoplayer comes with the car: it also taps away the first drive's tutorial.
        co_await engine::Wait::Until([] {
            auto* car = engine::Engine::Current().FindObjectOfType<CarController>();
            return car && car->IsPrepared();
        });
        engine::Ref<CarController> car = engine::Engine::Current().FindObjectOfType<CarController>();
        engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>()->car = car;
        co_await engine::Wait::Until([car] { return !car || car->GetDistance() > 40 || engine::Time::time() > 120; });
        if (!car) co_return;
        car->isActive = false;
        engine::Rigidbody2D* body = car->carRigidbody.Get();
        body->SetPosition(body->position() + engine::Vector2{0, 1.2f});
        body->SetRotation(150);
        body->SetVelocity({5, 3});
        body->SetAngularVelocity(-200);
        if (auto* driver = car->GetComponent<RagdollGenerator>()) driver->GoLimp();
        co_await Seconds(0.7f);
        Expect(car && !car->isActive, "the car is tossed over");
        save("crash_driver_thrown.png");
    }
};

}  // namespace

int main(int argc, char** argv) {
    const PictureArguments arguments = ParsePictureArguments(argc, argv);
    return RunPictures(
        "garage_pictures", arguments.out, 420, [](engine::GameObject& holder) { return holder.AddComponent<GarageScript>(); },
        [](PictureScript* script) { return script && static_cast<GarageScript*>(script)->ok ? 0 : 1; }, arguments.size);
}
