// What the page's own tests read of the running game, through the module's exported functions: the
// scene, a stored preference, and where a named element of the interface is on the canvas.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace {

const char* Answer(std::string text) {
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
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

// "left top width height" in the canvas's pixels from its top-left corner; empty when no active object
// of that name has a rectangle.
EMSCRIPTEN_KEEPALIVE const char* velmora_ui_rect(const char* name) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    engine::GameObject* object = e ? e->Find(name) : nullptr;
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

}  // extern "C"
