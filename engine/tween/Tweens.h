#pragma once
// Making tweens. A transform's tweens belong to its game object; a value tween belongs to the object it is
// given. Tweens advance after LateUpdate every frame, on game time unless set to real time, and a tween
// whose object is gone ends silently: no callback runs into a dead object.
//
//   engine::Tweens::Move(transform(), {3, 0, 0}, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([] { ... });
//   auto pulse = engine::Tweens::Sequence();
//   pulse.Append(engine::Tweens::Scale(transform(), 1.2f, 0.3f)).AppendInterval(1).SetLoops(-1);
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Channels.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct ShakeOptions {
    int vibrato = 10;       // jumps per second
    float randomness = 90;  // degrees a jump may turn away from straight back (0..180)
    bool snapping = false;  // whole numbers only
    bool fadeOut = true;    // the jumps shrink to nothing
};

namespace Tweens {

// Preallocates storage for the counts given; more tweens still work, with one warning. Recycling reuses
// the storage of finished tweens; in safe mode an exception from a tween's callback or value functions
// is logged and ends that tween instead of leaving the frame. The library reports its own troubles from
// `logLevel` up.
void Init(bool recycle, bool safeMode, int tweenerCapacity, int sequenceCapacity,
          LogLevel logLevel = LogLevel::Warning);

// The transform's world position; X and Y move that axis only.
Tween Move(Transform& transform, Vector3 to, float duration);
Tween MoveX(Transform& transform, float to, float duration);
Tween MoveY(Transform& transform, float to, float duration);
Tween LocalMove(Transform& transform, Vector3 to, float duration);
Tween LocalMoveX(Transform& transform, float to, float duration);
Tween LocalMoveY(Transform& transform, float to, float duration);
Tween Scale(Transform& transform, Vector3 to, float duration);  // local scale
Tween Scale(Transform& transform, float to, float duration);    // the same on every axis
// Degrees about z, not wrapped: -360 is one full clockwise turn.
Tween Rotate(Transform& transform, float degrees, float duration);
Tween LocalRotate(Transform& transform, float degrees, float duration);

// Out by `punch` and back, swinging `vibrato` times a second; `elasticity` (0..1) is how far the swings
// pass the start. Ends exactly where it began. Position punches and shakes work on the local position.
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& transform, float degrees, float duration, int vibrato = 10, float elasticity = 1);

// Random jumps within `strength` on x and y, back to the start at the end.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, ShakeOptions options = {});
Tween ShakeRotation(Transform& transform, float duration, float degrees, ShakeOptions options = {});
Tween ShakeScale(Transform& transform, float duration, Vector3 strength, ShakeOptions options = {});

// From wherever it is when the tween starts, along a Catmull-Rom curve through `waypoints` (world
// positions; offsets from the start with SetRelative) at constant speed.
Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
           PathMode mode = PathMode::TopDown2D, int resolution = 10);

// Any float, vector or colour of a target object, read and written through the functions given; the
// target is looked up before every use.
template <class T, Tweenable V>
Tween To(T* target, std::type_identity_t<std::function<V(T&)>> getter,
         std::type_identity_t<std::function<void(T&, V)>> setter, V to, float duration);
// A value with no object behind it: the caller keeps whatever the functions touch alive.
template <Tweenable V>
Tween To(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter, V to,
         float duration);

// An empty sequence. With an owner it ends with the owner and is killed by Kill(owner).
engine::Sequence Sequence(const Object* owner = nullptr);

// Kills the tweens of `target` (a game object for its transform's tweens, or a component), and every
// sequence holding one of them; answers how many. With `complete` each jumps to its end first.
int Kill(const Object* target, bool complete = false);
bool IsTweening(const Object* target);  // paused ones count

// Behind To.
Tween MakeValueTween(ObjectId target, TweenAccessor accessor, const Channels& to, float duration);
Tween MissingTarget(std::string_view operation);

template <class T, Tweenable V>
Tween To(T* target, std::type_identity_t<std::function<V(T&)>> getter,
         std::type_identity_t<std::function<void(T&, V)>> setter, V to, float duration) {
    if (!target) return MissingTarget("To");
    using Codec = ChannelCodec<V>;
    const Ref<T> ref(target);
    TweenAccessor accessor{
        [ref, getter = std::move(getter)](Channels& out) {
            T* t = ref.Get();
            if (t) out = Codec::Pack(getter(*t));
            return t != nullptr;
        },
        [ref, setter = std::move(setter)](const Channels& value) {
            T* t = ref.Get();
            if (t) setter(*t, Codec::Unpack(value));
            return t != nullptr;
        },
        Codec::count};
    return MakeValueTween(ref.Id(), std::move(accessor), Codec::Pack(to), duration);
}

template <Tweenable V>
Tween To(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter, V to,
         float duration) {
    using Codec = ChannelCodec<V>;
    TweenAccessor accessor{[getter = std::move(getter)](Channels& out) {
                               out = Codec::Pack(getter());
                               return true;
                           },
                           [setter = std::move(setter)](const Channels& value) {
                               setter(Codec::Unpack(value));
                               return true;
                           },
                           Codec::count};
    return MakeValueTween({}, std::move(accessor), Codec::Pack(to), duration);
}

}  // namespace Tweens
}  // namespace engine
