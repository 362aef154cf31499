#pragma once
// Floating messages made from a template ("Prefabs/TweenMessage" unless another is named) on the first
// interface canvas. A template with a localized text shows the message as a translation key.
#include "engine/core/Math.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace velmora {

class TweenUI;

class TweenHelper {
public:
    static constexpr engine::Vector2 CENTER{0.5f, 0.5f};
    static constexpr engine::Vector2 ABOVE_CENTER{0.5f, 0.8f};

    // Null when the template or a canvas is missing (the template is reported by the resources).
    static TweenUI* CreateTween(const std::string& message, engine::Vector2 anchor, const std::string& prefabName = "");
    static TweenUI* CreateTween(const std::string& message, const std::string& prefabName, bool anchorCenter);
    static TweenUI* CreateCustomTween(const std::string& message, const std::string& prefabName, engine::Vector2 anchor,
                                      engine::Transform* parent);
    static void DestroyAllTweens();
    static void RemoveTweenFromList(engine::GameObject* tweenGO);
    static int AliveCount();
};

}  // namespace velmora
