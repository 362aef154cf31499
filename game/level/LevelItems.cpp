/*
 * Fills a level with objects described in text. Place reads each entry of items through ParseLine
 * and makes a row of one or more objects; PlaceBlockers reads corner pairs with
 * LevelGround::ParsePoints and stretches a template over each area. Everything made becomes a
 * child at local coordinates. A bad line is logged with its number and skipped, and the rest are
 * still placed.
 */
#include "game/level/LevelItems.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/FieldTable.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/level/LevelGround.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace velmora {

void LevelItems::Fields(engine::FieldTable<LevelItems>& t) {
    t.Add("items", &LevelItems::items).Add("blockers", &LevelItems::blockers);
}

std::optional<LevelItemLine> LevelItems::ParseLine(std::string_view text, const std::string& where) {
    std::istringstream in{std::string(text)};
    LevelItemLine line;
    if (!(in >> line.kind >> line.position.x >> line.position.y)) {
        engine::Log::Error("LevelItems: {} '{}' is not 'Kind x y [xCount [spacing]]'", where, text);
        return std::nullopt;
    }
    std::string count;
    if (in >> count) {
        const char* end = count.data() + count.size();
        // The digits after the x must reach the end of the word: "x5" gives 5, while "x" and "x5a"
        // are refused.
        bool good = count.size() > 1 && count[0] == 'x' && std::from_chars(count.data() + 1, end, line.count).ptr == end;
        // A line that ends after the count is fine: the read fails at the end of the text and
        // spacing keeps its default of 1.2.
        if (!good || line.count < 1 || (!(in >> line.spacing) && !in.eof())) {
            engine::Log::Error("LevelItems: {} '{}' has a bad count or spacing", where, text);
            return std::nullopt;
        }
    }
    return line;
}

std::string LevelItems::TemplatePath(const std::string& kind) {
    if (kind == "Coin" || kind == "Fuel") return "Prefabs/Pickups/" + kind;
    return "Prefabs/Level/" + kind;
}

void LevelItems::Place() {
    for (size_t i = 0; i < items.size(); ++i) {
        std::string where = "line " + std::to_string(i + 1) + " of '" + gameObject()->name + "'";
        std::optional<LevelItemLine> line = ParseLine(items[i], where);
        if (!line) continue;
        for (int k = 0; k < line->count; ++k) {
            // "Coin 10 0.8 x5 1.2" puts coins at x 10, 11.2, 12.4, 13.6 and 14.8, all at y 0.8.
            engine::Vector3 at{line->position.x + float(k) * line->spacing, line->position.y, 0};
            engine::GameObject* made = nullptr;
            if (line->kind == "Start") {
                made = engine::GameObject::Create("StartPoint");
                // LevelBackgroundController finds the car's start by this tag, not by the name.
                made->tag = VelmoraConstants::TAG_START_POINT;
            } else {
                made = engine::Instantiate(TemplatePath(line->kind));
            }
            if (!made) {
                engine::Log::Error("LevelItems: {} names '{}', which has no template", where, line->kind);
                // The whole row shares one kind, so the other copies would fail alike and repeat
                // the message.
                break;
            }
            made->transform().SetParent(&transform(), false);
            made->transform().SetLocalPosition(at);
        }
    }
}

// The template's sprite and box are a unit square: scaled to the area, both cover it.
void LevelItems::PlaceBlockers() {
    for (size_t i = 0; i < blockers.size(); ++i) {
        std::string where = "blocker " + std::to_string(i + 1) + " of '" + gameObject()->name + "'";
        std::optional<std::vector<engine::Vector2>> corners = LevelGround::ParsePoints(blockers[i], where);
        if (!corners) continue;
        // ParsePoints already refuses fewer than two points, so this catches three or more.
        if (corners->size() != 2) {
            engine::Log::Error("LevelItems: {} '{}' is not two corners 'x y, x y'", where, blockers[i]);
            continue;
        }
        engine::Vector2 a = (*corners)[0], b = (*corners)[1];
        // The corners may come in either order. "115.7 -6, 122.9 0.5" gives 7.2 by 6.5, centred on
        // 119.3, -2.75.
        float width = std::fabs(b.x - a.x), height = std::fabs(b.y - a.y);
        if (width <= 0 || height <= 0) {
            engine::Log::Error("LevelItems: {} '{}' has no area", where, blockers[i]);
            continue;
        }
        engine::GameObject* made = engine::Instantiate(kBlockerTemplate);
        // Every blocker uses the same template, so the remaining ones could not be made either.
        if (!made) return;
        made->transform().SetParent(&transform(), false);
        made->transform().SetLocalPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
        made->transform().SetLocalScale({width, height, 1});
    }
}

}  // namespace velmora
