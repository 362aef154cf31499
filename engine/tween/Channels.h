#pragma once
// Every tweened value travels as up to four floats, so one tweener serves floats, vectors and colours.
#include "engine/core/Math.h"

#include <array>
#include <functional>

namespace engine {

struct Channels {
    std::array<float, 4> v{};

    Channels operator+(const Channels& o) const { return Map(o, [](float a, float b) { return a + b; }); }
    Channels operator-(const Channels& o) const { return Map(o, [](float a, float b) { return a - b; }); }
    Channels operator*(float s) const { return Map({}, [s](float a, float) { return a * s; }); }
    static Channels Lerp(const Channels& a, const Channels& b, float t) { return a + (b - a) * t; }

private:
    template <class F> Channels Map(const Channels& o, F f) const {
        return {{f(v[0], o.v[0]), f(v[1], o.v[1]), f(v[2], o.v[2]), f(v[3], o.v[3])}};
    }
};

// Packing of each tweenable type; `count` is how many channels it uses.
template <class V> struct ChannelCodec;
template <> struct ChannelCodec<float> {
    static constexpr int count = 1;
    static Channels Pack(float x) { return {{x, 0, 0, 0}}; }
    static float Unpack(const Channels& c) { return c.v[0]; }
};
template <> struct ChannelCodec<Vector2> {
    static constexpr int count = 2;
    static Channels Pack(Vector2 p) { return {{p.x, p.y, 0, 0}}; }
    static Vector2 Unpack(const Channels& c) { return {c.v[0], c.v[1]}; }
};
template <> struct ChannelCodec<Vector3> {
    static constexpr int count = 3;
    static Channels Pack(Vector3 p) { return {{p.x, p.y, p.z, 0}}; }
    static Vector3 Unpack(const Channels& c) { return {c.v[0], c.v[1], c.v[2]}; }
};
template <> struct ChannelCodec<Color> {
    static constexpr int count = 4;
    static Channels Pack(Color k) { return {{k.r, k.g, k.b, k.a}}; }
    static Color Unpack(const Channels& c) { return {c.v[0], c.v[1], c.v[2], c.v[3]}; }
};

template <class V> concept Tweenable = requires { ChannelCodec<V>::count; };

// Reads and writes the tweened value; both answer false once the value's owner is gone.
struct TweenAccessor {
    std::function<bool(Channels&)> get;
    std::function<bool(const Channels&)> set;
    int count = 1;
};

}  // namespace engine
