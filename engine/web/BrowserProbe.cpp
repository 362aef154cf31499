// What the page's own tests read of the running game, through the module's exported functions: the
// scene, a stored preference, where a named element of the interface is on the canvas and what it reads,
// where a tagged object is, and how far a drawn line has come.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

const char* Answer(std::string text) {
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

// "Name" is the first active object so named; "Name#2" is that object's third child.
engine::GameObject* FindNamed(std::string_view name) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return nullptr;
    size_t hash = name.find('#');
    engine::GameObject* object = e->Find(name.substr(0, hash));
    if (!object || hash == std::string_view::npos) return object;
    engine::Transform* child = object->transform().GetChild(std::atoi(std::string(name.substr(hash + 1)).c_str()));
    return child ? child->gameObject() : nullptr;
}

// Canvas pixels from the top-left of a world point, seen by the main camera.
engine::Vector2 OnCanvas(engine::Vector3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, float(engine::Screen::height()) - screen.y};
}

engine::PrefsStore& StoreOf(int secure) {
    return engine::Prefs::Store(secure ? engine::PrefsKind::Secure : engine::PrefsKind::Player);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* velmora_scene() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    return Answer(e ? e->ActiveSceneName() : "");
}

EMSCRIPTEN_KEEPALIVE int velmora_pref_int(int secure, const char* key) { return StoreOf(secure).Get(key, 0); }

EMSCRIPTEN_KEEPALIVE const char* velmora_pref_string(int secure, const char* key) {
    return Answer(StoreOf(secure).Get(key, std::string()));
}

// "left top width height" in the canvas's pixels from its top-left corner; empty when the named object
// (see FindNamed) has no rectangle.
EMSCRIPTEN_KEEPALIVE const char* velmora_ui_rect(const char* name) {
    engine::GameObject* object = FindNamed(name);
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return Answer("");
    auto corners = rect->GetWorldCorners();
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const auto& c : corners) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        bottom = std::min(bottom, c.y), top = std::max(top, c.y);
    }
    return Answer(fmt::format("{} {} {} {}", left, float(engine::Screen::height()) - top, right - left, top - bottom));
}

// The text the named object (see FindNamed) shows; empty when it shows none.
EMSCRIPTEN_KEEPALIVE const char* velmora_ui_text(const char* name) {
    engine::GameObject* object = FindNamed(name);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return Answer(text ? text->text : "");
}

// "worldX worldY canvasX canvasY" of the first active object with that tag; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* velmora_tagged_position(const char* tag) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    engine::GameObject* object = e ? e->FindWithTag(tag) : nullptr;
    if (!object) return Answer("");
    engine::Vector3 world = object->transform().position();
    engine::Vector2 canvas = OnCanvas(world);
    return Answer(fmt::format("{} {} {} {}", world.x, world.y, canvas.x, canvas.y));
}

// "points canvasX canvasY" of the named object's line (the canvas position of its last point); empty
// when it has no line or no points.
EMSCRIPTEN_KEEPALIVE const char* velmora_line(const char* name) {
    engine::GameObject* object = FindNamed(name);
    auto* line = object ? object->GetComponent<engine::LineRenderer>() : nullptr;
    if (!line || line->positionCount() == 0) return Answer("");
    engine::Vector3 last = line->GetPosition(line->positionCount() - 1);
    if (!line->useWorldSpace) last = object->transform().TransformPoint(last.xy());
    engine::Vector2 canvas = OnCanvas(last);
    return Answer(fmt::format("{} {} {}", line->positionCount(), canvas.x, canvas.y));
}

}  // extern "C"
