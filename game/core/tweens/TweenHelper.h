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
    static constexpr engine::Color HIT_POINT_GREEN{0, 1, 0, 1};

    // Null when the template or a canvas is missing (the template is reported by the resources).
    static TweenUI* CreateTween(const std::string& message, engine::Vector2 anchor, const std::string& prefabName = "");
    static TweenUI* CreateTween(const std::string& message, const std::string& prefabName, bool anchorCenter);
    static TweenUI* CreateCustomTween(const std::string& message, const std::string& prefabName, engine::Vector2 anchor,
                                      engine::Transform* parent);
    // A number at a world position: nothing for a hit point of 0; "+N" (green for hit points) when positive.
    static engine::GameObject* CreateHitPointTween(const std::string& prefabName, int damage, engine::Vector3 targetPos,
                                                   engine::Transform* parent = nullptr);
    // A coin value of 0 keeps the template's own text.
    static engine::GameObject* CreateCoinTween(int value, engine::Vector3 targetPos, engine::Transform* parent = nullptr);
    static void DestroyAllTweens();
    static void RemoveTweenFromList(engine::GameObject* tweenGO);
    static int AliveCount();

    // What the pooled helper shares: a world position as the point of the canvas (whose world space is
    // screen pixels) under the main camera, and the number's text and colour.
    static engine::Vector3 ScreenPointOf(engine::Vector3 world);
    static void ShowNumber(engine::GameObject& made, int value, bool isHitPoint);
};

}  // namespace velmora
