#pragma once
// The level's weather: a rainy level rains at a random strength and shows its rain background; every other
// drive is dry.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RainEffect;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class WeatherController : public engine::Component {
public:
    static constexpr float kMinRain = 0.4f, kMaxRain = 1.0f;

    engine::Ref<engine::RainEffect> rainController;
    engine::Ref<engine::GameObject> background;  // optional, shown while it rains

    static void Fields(engine::FieldTable<WeatherController>& t);

    void PrepareWeather();
};

}  // namespace velmora
