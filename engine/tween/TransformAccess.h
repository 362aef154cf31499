#pragma once
// Reading and writing one property of a transform for a tween, through its game object so that a
// destroyed object reads as gone.
#include "engine/core/Transform.h"
#include "engine/tween/Channels.h"

namespace engine {

enum class TransformProperty {
    Position, PositionX, PositionY,
    LocalPosition, LocalPositionX, LocalPositionY,
    LocalScale, Rotation, LocalRotation,
};

TweenAccessor AccessTransform(Transform& transform, TransformProperty property);

}  // namespace engine
