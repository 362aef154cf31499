#pragma once
// Floating messages taken from named pools ("Pool_TweenMessage" unless another is named), placed on the
// given parent, else the object tagged "CanvasFG", else the first canvas. They go back to their pools
// when their fade ends or DestroyAllTweens runs.
#include "engine/core/Math.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace velmora {

class TweenPoolableUI;

class TweenPoolableHelper {
public:
    static constexpr float MOTIVATION_SCALE = 0.2f;  // the punch a motivation message opens with

    // Null when the pool is missing or refuses.
    static TweenPoolableUI* CreateTween(const std::string& message, engine::Vector2 anchor, const std::string& poolName = "");
    static TweenPoolableUI* CreateTween(const std::string& message, engine::Vector3 position, const std::string& poolName = "");
    static TweenPoolableUI* CreateTween(const std::string& message, const std::string& poolName, bool anchorCenter);
    static TweenPoolableUI* CreateCustomTween(const std::string& message, const std::string& poolName,
                                              engine::Vector2 anchor, engine::Vector3 position, engine::Transform* parent);
    static TweenPoolableUI* CreateHitPointTween(int damage, engine::Vector3 targetPos, engine::Transform* parent = nullptr);
    static TweenPoolableUI* CreateCoinTween(int value, engine::Vector3 targetPos, engine::Transform* parent = nullptr);
    static TweenPoolableUI* CreateMotivationTween(const std::string& message, engine::Vector2 anchor);
    static void DestroyAllTweens();
    static void RemoveTweenFromList(engine::GameObject* tweenGO);
    static int AliveCount();
};

}  // namespace velmora
