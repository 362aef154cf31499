// The heads-up display of a drive with every piece shown at once (a level with all four targets, its road
// budget, the countdowns, the coin reward, the magnet and the low-fuel warning): on a phone, a tall phone and
// a landscape window no two pieces overlap, each is whole on the screen, and none covers the car.
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/level/LevelSceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace velmora_test {
namespace {

using namespace velmora;
using T = GameTargetType;

class HudLayoutTest : public LevelSceneTest {
protected:
    void SetUp() override { StartLevelManagers(); }

    // The pieces of the display: the Canvas's objects, and the drawing controls' own, but for the
    // ready-set-go ribbon and the endless results, which show over it.
    std::vector<engine::GameObject*> Pieces() {
        std::vector<engine::GameObject*> pieces;
        engine::Transform& canvas = engine->Find("Canvas")->transform();
        for (int i = 0; i < canvas.childCount(); ++i) {
            engine::GameObject* piece = canvas.GetChild(i)->gameObject();
            if (piece->name == "ResumeRibbon" || piece->name == "GameOverPopUp") continue;
            if (piece->name != "DrawingControls") {
                pieces.push_back(piece);
                continue;
            }
            for (int j = 0; j < piece->transform().childCount(); ++j)
                pieces.push_back(piece->transform().GetChild(j)->gameObject());
        }
        return pieces;
    }

    static void ShowAll(engine::GameObject* object) {
        object->SetActive(true);
        for (int i = 0; i < object->transform().childCount(); ++i)
            if (engine::GameObject* child = object->transform().GetChild(i)->gameObject(); child->name != "Tick") ShowAll(child);
    }
};

// The car's body and wheels on the screen, in pixels.
engine::Rect CarOnScreen(const engine::GameObject& car) {
    const engine::Camera* camera = engine::Camera::main();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::SpriteRenderer* part : car.GetComponentsInChildren<engine::SpriteRenderer>()) {
        const engine::Rect world = part->WorldBounds();
        for (engine::Vector3 corner : {engine::Vector3{world.xMin(), world.yMin(), 0}, engine::Vector3{world.xMax(), world.yMax(), 0}}) {
            engine::Vector3 p = camera->WorldToScreenPoint(corner);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kTouching = 0.5f;  // pixels two neighbours may share
    return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > kTouching &&
           std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > kTouching;
}

// The level's name sits on the pill of the level's star row.
bool SharesItsPlace(const std::string& a, const std::string& b) {
    return (a == "LevelLabel" && b == "StarPanel") || (a == "StarPanel" && b == "LevelLabel");
}

TEST_F(HudLayoutTest, NoTwoPiecesOverlapAndEachIsWholeOnTheScreen) {
    const std::vector<std::pair<int, int>> screens = {{720, 1280}, {1080, 2400}, {1280, 720}};
    for (auto [width, height] : screens) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        engine::Screen::SetSize(width, height);
        OpenLevel(Level(1, {{T::CollectCoins, 10}, {T::Flip, 2}, {T::DrawLimit, 20}, {T::TimeLimit, 40}}));
        std::vector<engine::GameObject*> pieces = Pieces();
        ASSERT_GT(pieces.size(), 10u);
        for (engine::GameObject* piece : pieces) ShowAll(piece);
        Step();

        std::vector<std::pair<std::string, engine::Rect>> shown;
        for (engine::GameObject* piece : pieces)
            if (auto* rt = piece->GetComponent<engine::RectTransform>()) shown.emplace_back(piece->name, rt->WorldBounds());
        ASSERT_NE(engine::Camera::main(), nullptr);
        const engine::Rect car = CarOnScreen(*Car()->gameObject());
        ASSERT_GT(car.width, 10);
        for (const auto& [name, bounds] : shown) {
            EXPECT_FALSE(Overlap(bounds, car)) << name << " covers the car";
            EXPECT_GE(bounds.xMin(), 0) << name;
            EXPECT_GE(bounds.yMin(), 0) << name;
            EXPECT_LE(bounds.xMax(), float(width)) << name;
            EXPECT_LE(bounds.yMax(), float(height)) << name;
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size(); ++j) {
                if (SharesItsPlace(shown[i].first, shown[j].first)) continue;
                EXPECT_FALSE(Overlap(shown[i].second, shown[j].second)) << shown[i].first << " and " << shown[j].first;
            }
        }
    }
}

}  // namespace
}  // namespace velmora_test
