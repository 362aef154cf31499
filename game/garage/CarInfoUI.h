/*
 * Two components that work as parent and children: CarInfoUI keeps the list of bars and forwards
 * each car to them, and a CarInfoBarUI shows one rating of it. CarInfoUI::SetCarInfo is the way in
 * for a new car, and it may be called before Start has spawned the bars.
 */
#pragma once
// The displayed car's name and its four rating bars (power, speed, fuel, suspension), each out of 100.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/settings/CarInfo.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LocalizedUI;

class CarInfoBarUI : public engine::Component {
public:
    static constexpr float kFillSeconds = 0.5f;

    engine::Ref<LocalizedUI> title;
    engine::Ref<engine::Text> progressLabel;
    engine::Ref<engine::Image> progressImage;
    bool enableColors = true;
    CarInfoBarType barType = CarInfoBarType::Power;
    CarInfo carInfo;

    static void Fields(engine::FieldTable<CarInfoBarUI>& t);

    // Only stores the car; the bar shows it after RefreshUI.
    void SetCarInfo(const CarInfo& cInfo) { carInfo = cInfo; }
    void RefreshUI();
    static std::string GetTitleFromBarType(CarInfoBarType bType);
    static int GetMaxValueForBarType(CarInfoBarType bType);
    engine::Color GetColorForBarType(CarInfoBarType bType) const;
};

class CarInfoUI : public engine::Component {
public:
    // Empty until SpawnBars runs; once filled, it also keeps the bars from being spawned twice.
    std::vector<engine::Ref<CarInfoBarUI>> barList;
    // Copied to the bars as they spawn, so a later change does not reach them.
    bool enableColors = true;
    engine::Ref<engine::Text> carNameLabel;
    CarInfo carInfo;

    static void Fields(engine::FieldTable<CarInfoUI>& t);
    void Start() override { SpawnBars(); }

    void SetCarInfo(const CarInfo& cInfo);

private:
    void SpawnBars();
};

}  // namespace velmora
