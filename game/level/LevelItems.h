#pragma once
// What lies on a level's ground, one line per thing: its kind, where, and for a row how many and how far
// apart ("Coin 10 0.8 x5 1.2", "Star 44 3", "Finish 140 0"). Each kind is a template: "Coin" and "Fuel"
// the pickups, "Start" the car's start point, any other "Prefabs/Level/<Kind>". Each of `blockers` is an
// area where drawing is refused, given by two opposite corners ("115.7 -6, 122.9 0.5").
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

struct LevelItemLine {
    std::string kind;
    engine::Vector2 position;
    int count = 1;
    float spacing = 1.2f;
};

class LevelItems : public engine::Component {
public:
    static constexpr const char* kBlockerTemplate = "Prefabs/Level/DrawBlocker";  // a unit square, scaled

    std::vector<std::string> items;
    std::vector<std::string> blockers;

    static void Fields(engine::FieldTable<LevelItems>& t);

    void Awake() override {
        Place();
        PlaceBlockers();
    }
    void Place();
    void PlaceBlockers();

    static std::optional<LevelItemLine> ParseLine(std::string_view text, const std::string& where);
    static std::string TemplatePath(const std::string& kind);
};

}  // namespace velmora
