/*
 * Turns the selected level's weather type into one intensity, drawn anew on each PrepareWeather
 * call, and drives both the rain effect and the background from it.
 */
#include "game/level/WeatherController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/json/FieldTable.h"
#include "engine/render/RainEffect.h"
#include "game/core/GameManager.h"
#include "game/core/settings/LevelInfo.h"

namespace velmora {

void WeatherController::Fields(engine::FieldTable<WeatherController>& t) {
    t.Add("rainController", &WeatherController::rainController).Add("background", &WeatherController::background);
}

void WeatherController::PrepareWeather() {
    const LevelInfo* level = GameManager::IsManagerActive() ? GameManager::Instance()->selectedLevel : nullptr;
    // Zero means dry, also when there is no manager or level. The rainy range starts at 0.4, so
    // intensity > 0 below is true for rainy levels alone.
    float intensity = level && level->weatherType == WeatherType::Rainy ? engine::Random::Range(kMinRain, kMaxRain) : 0;
    if (engine::RainEffect* rain = rainController.Get()) rain->SetIntensity(intensity);
    if (engine::GameObject* shown = background.Get()) shown->SetActive(intensity > 0);
}

}  // namespace velmora
