#pragma once
// Resource paths of the shared code's templates.
namespace velmora {

struct CorvanePrefabConstants {
    static constexpr const char* PREFAB_BASE = "Prefabs/";
    static constexpr const char* PREFAB_TWEEN_MESSAGE = "Prefabs/TweenMessage";
    static constexpr const char* PREFAB_TWEEN_COIN = "Prefabs/CoinPointTween";
};

}  // namespace velmora
