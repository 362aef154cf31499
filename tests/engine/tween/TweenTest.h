#pragma once
// A fresh engine per test, objects at a given place, and a recorder of when callbacks ran.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <utility>
#include <vector>

namespace velmora_test {

class TweenTest : public EngineTest {
protected:
    static constexpr double kHalfFrame = 0.5 / 60.0;

    engine::GameObject* Make(std::string name, engine::Vector3 position = {}) {
        engine::GameObject* go = engine::GameObject::Create(std::move(name));
        go->transform().SetPosition(position);
        return go;
    }
    static float X(engine::GameObject* go) { return go->transform().position().x; }

    // A callback that notes its name and the game time it ran at.
    engine::TweenCallback Record(std::string name) {
        return [this, name] { events.emplace_back(name, engine::Time::time()); };
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.first);
        return names;
    }

    std::vector<std::pair<std::string, double>> events;
};

}  // namespace velmora_test
