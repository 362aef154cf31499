/*
 * Builds the pair of functions through which a tween reads and writes one transform property as
 * channels. Both hold a reference to the game object and look it up again on each call, so they
 * may outlive it and then answer false. Vector properties use three channels; single axes and
 * rotations use only the first.
 */
#include "engine/tween/TransformAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

using P = TransformProperty;

Channels One(float value) { return {{value, 0, 0, 0}}; }

// This switch, the one in Write and ChannelCount must agree on how a property is packed: a new
// property needs a case in both switches, and one in ChannelCount too if it uses more than one
// channel.
Channels Read(const Transform& t, P property) {
    switch (property) {
        case P::Position: return ChannelCodec<Vector3>::Pack(t.position());
        case P::PositionX: return One(t.position().x);
        case P::PositionY: return One(t.position().y);
        case P::LocalPosition: return ChannelCodec<Vector3>::Pack(t.localPosition());
        case P::LocalPositionX: return One(t.localPosition().x);
        case P::LocalPositionY: return One(t.localPosition().y);
        case P::LocalScale: return ChannelCodec<Vector3>::Pack(t.localScale());
        case P::Rotation: return One(t.rotation());
        case P::LocalRotation: return One(t.localRotation());
    }
    return {};
}

void Write(Transform& t, P property, const Channels& value) {
    const float first = value.v[0];
    switch (property) {
        case P::Position: t.SetPosition(ChannelCodec<Vector3>::Unpack(value)); break;
        // A single axis is written into the current vector, so the other axes keep whatever was
        // set since the last write. One tween can drive x while another drives y.
        case P::PositionX: { Vector3 p = t.position(); p.x = first; t.SetPosition(p); break; }
        case P::PositionY: { Vector3 p = t.position(); p.y = first; t.SetPosition(p); break; }
        case P::LocalPosition: t.SetLocalPosition(ChannelCodec<Vector3>::Unpack(value)); break;
        case P::LocalPositionX: { Vector3 p = t.localPosition(); p.x = first; t.SetLocalPosition(p); break; }
        case P::LocalPositionY: { Vector3 p = t.localPosition(); p.y = first; t.SetLocalPosition(p); break; }
        case P::LocalScale: t.SetLocalScale(ChannelCodec<Vector3>::Unpack(value)); break;
        case P::Rotation: t.SetRotation(first); break;
        case P::LocalRotation: t.SetLocalRotation(first); break;
    }
}

int ChannelCount(P property) {
    switch (property) {
        case P::Position: case P::LocalPosition: case P::LocalScale: return 3;
        default: return 1;
    }
}

}  // namespace

TweenAccessor AccessTransform(Transform& transform, TransformProperty property) {
    // Captured by value below, so neither function refers to the `transform` argument after this
    // returns.
    const Ref<GameObject> owner(transform.gameObject());
    return {[owner, property](Channels& out) {
                GameObject* go = owner.Get();
                // `out` stays untouched when the object is gone, so a caller must test the result
                // before using the channels.
                if (go) out = Read(go->transform(), property);
                return go != nullptr;
            },
            [owner, property](const Channels& value) {
                GameObject* go = owner.Get();
                if (go) Write(go->transform(), property, value);
                return go != nullptr;
            },
            ChannelCount(property)};
}

}  // namespace engine
