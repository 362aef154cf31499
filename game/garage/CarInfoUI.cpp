/*
 * Shows the name of a car and one bar for each of its four ratings. CarInfoUI spawns the bars from
 * a pool once and passes each new car on to them; a bar then reads its own rating from its copy of
 * the car and slides its fill to it. The car may arrive before or after the bars exist: it is
 * stored either way, and SpawnBars hands it on when it is done.
 */
#include "game/garage/CarInfoUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/pool/Pools.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/settings/VelmoraConstants.h"


namespace velmora {

void CarInfoBarUI::Fields(engine::FieldTable<CarInfoBarUI>& t) {
    t.Add("title", &CarInfoBarUI::title)
        .Add("progressLabel", &CarInfoBarUI::progressLabel)
        .Add("progressImage", &CarInfoBarUI::progressImage)
        .Add("enableColors", &CarInfoBarUI::enableColors)
        .Add("barType", &CarInfoBarUI::barType);
}

// The bar type's name in lower case.
std::string CarInfoBarUI::GetTitleFromBarType(CarInfoBarType bType) {
    switch (bType) {
        case CarInfoBarType::Power: return "ui.carinfo.power";
        case CarInfoBarType::Speed: return "ui.carinfo.speed";
        case CarInfoBarType::FuelCapacity: return "ui.carinfo.fuelcapacity";
        case CarInfoBarType::Suspension: return "ui.carinfo.suspension";
    }
    // Reached only by a value outside the four named types, which gets the bare key prefix.
    return "ui.carinfo.";
}

int CarInfoBarUI::GetMaxValueForBarType(CarInfoBarType bType) {
    switch (bType) {
        case CarInfoBarType::Power:
        case CarInfoBarType::Speed:
        case CarInfoBarType::FuelCapacity:
        case CarInfoBarType::Suspension: return 100;
    }
    // A type outside the four has no maximum; RefreshUI tests for this 0 before it divides.
    return 0;
}

engine::Color CarInfoBarUI::GetColorForBarType(CarInfoBarType bType) const {
    if (!enableColors) return engine::Color::white();
    switch (bType) {
        case CarInfoBarType::Power: return {1, 0, 0, 1};
        case CarInfoBarType::Speed: return {1, 1, 0, 1};
        case CarInfoBarType::FuelCapacity: return {1, 0, 200 / 255.0f, 1};
        case CarInfoBarType::Suspension: return {0, 1, 225 / 255.0f, 1};
    }
    return engine::Color::white();
}

void CarInfoBarUI::RefreshUI() {
    if (LocalizedUI* label = title.Get()) label->RefreshText(GetTitleFromBarType(barType));
    int value = carInfo.GetCarInfoBarValue(barType);
    int maximum = GetMaxValueForBarType(barType);
    if (engine::Text* label = progressLabel.Get()) label->text = std::to_string(value) + " / " + std::to_string(maximum);
    engine::Image* bar = progressImage.Get();
    if (!bar) return;
    bar->color = GetColorForBarType(barType);
    // A rating of 65 out of 100 gives 0.65. Without the casts the integer division would give 0.
    float target = maximum > 0 ? float(value) / float(maximum) : 0;
    // A fill still running for the previous car would go on writing fillAmount against the new
    // one, so it is stopped first.
    engine::Tweens::Kill(bar);
    engine::Tweens::To<engine::Image, float>(
        bar, [](engine::Image& image) { return image.fillAmount; }, [](engine::Image& image, float v) { image.fillAmount = v; },
        target, kFillSeconds);
}

void CarInfoUI::Fields(engine::FieldTable<CarInfoUI>& t) {
    t.Add("enableColors", &CarInfoUI::enableColors).Add("carNameLabel", &CarInfoUI::carNameLabel);
}

void CarInfoUI::SpawnBars() {
    if (!barList.empty()) return;
    for (CarInfoBarType type : {CarInfoBarType::Power, CarInfoBarType::Speed, CarInfoBarType::FuelCapacity,
                                CarInfoBarType::Suspension}) {
        engine::GameObject* made = engine::Pools::Get().Spawn(VelmoraConstants::POOL_CAR_INFO_BAR, &transform());
        CarInfoBarUI* bar = made ? made->GetComponent<CarInfoBarUI>() : nullptr;
        // A failed spawn or an object without the bar component is skipped, so barList may hold
        // fewer than four bars.
        if (!bar) continue;
        made->transform().SetLocalScale({1, 1, 1});
        bar->barType = type;
        bar->enableColors = enableColors;
        barList.emplace_back(bar);
    }
    // Id 0 stands for no car received yet. Any other id means the car came before the bars and is
    // handed to them now.
    if (carInfo.Id != 0) SetCarInfo(carInfo);
}

void CarInfoUI::SetCarInfo(const CarInfo& cInfo) {
    carInfo = cInfo;
    for (const auto& ref : barList)
        if (CarInfoBarUI* bar = ref.Get()) {
            bar->SetCarInfo(cInfo);
            bar->RefreshUI();
        }
    if (engine::Text* label = carNameLabel.Get()) label->text = cInfo.Name;
}

}  // namespace velmora
