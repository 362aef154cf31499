/*
 * Converts single JSON values to typed fields and back, one specialisation for each kind of field,
 * picked by the compiler from the member's type. Field tables call Read and Write here, and lists,
 * maps and nested records call on to the codec of what they hold, so a document is walked
 * recursively. Failures are not returned: they go to the read context, whose error count tells a
 * list which element went wrong. References hand the address of their id slot to that context, so
 * a container must not move elements once one has been read into it.
 */
#pragma once
// How each kind of field is read and written. Extend by specialising FieldCodec<M>.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/json/EnumNames.h"
#include "engine/json/FieldTable.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

// Asset fields hold a resource path in documents; engine/assets defines the loading.
template <class T> void ReadAssetField(const JsonIn& in, std::shared_ptr<T>& value);
template <class T> void WriteAssetField(JsonOut out, const std::shared_ptr<T>& value);

// Numbers are accepted too, and anything but zero counts as true, so 0.5 reads as true. Null is an
// error here and leaves the field as it was.
template <> struct FieldCodec<bool> {
    static void Read(const JsonIn& in, bool& v) {
        if (in.IsBool()) v = in.Bool();
        else if (in.IsNumber()) v = in.Number() != 0;
        else in.Error("expected true or false");
    }
    static void Write(JsonOut out, bool v, FieldOptions) { out.Bool(v); }
};

// Reads a number that fits the field's type: integers within their type's limits, floats within theirs.
// A number beyond them is an error (converting it would be undefined behaviour) and the value stays.
bool ReadInteger(const JsonIn& in, int64_t lo, int64_t hi, int64_t& out);
bool ReadFloat(const JsonIn& in, double limit, double& out);

template <class I> constexpr int64_t LowestOf() { return int64_t(std::numeric_limits<I>::lowest()); }
// The ceiling passed to ReadInteger, which works in int64_t. The maximum of uint64_t does not fit
// there, so it is cut to INT64_MAX; for uint8_t the result is simply 255.
template <class I> constexpr int64_t HighestOf() {
    return std::numeric_limits<I>::max() > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(std::numeric_limits<I>::max());
}

// Reads into a 64-bit integer or a double first and narrows only after the range check has passed.
// A uint8_t field asks for 0 to 255, so 300 never reaches the N(i) conversion and the field keeps
// its value.
template <class N> struct FieldCodec<N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>> {
    static void Read(const JsonIn& in, N& v) {
        if constexpr (std::is_integral_v<N>) {
            int64_t i = 0;
            if (ReadInteger(in, LowestOf<N>(), HighestOf<N>(), i)) v = N(i);
        } else {
            double d = 0;
            if (ReadFloat(in, double(std::numeric_limits<N>::max()), d)) v = N(d);
        }
    }
    static void Write(JsonOut out, N v, FieldOptions) {
        if constexpr (std::is_integral_v<N>) out.Integer(int64_t(v));
        else out.Number(double(v));
    }
};

// Null empties the string, while a number or any other kind is an error and leaves it alone.
template <> struct FieldCodec<std::string> {
    static void Read(const JsonIn& in, std::string& v) {
        if (in.IsString()) v = in.String();
        else if (in.IsNull()) v.clear();
        else in.Error("expected a string");
    }
    static void Write(JsonOut out, const std::string& v, FieldOptions) { out.String(v); }
};

// A string that may be absent: written as null.
template <> struct FieldCodec<std::optional<std::string>> {
    // Null and "" stay distinct: null resets the optional, whereas "" gives a present but empty
    // string.
    static void Read(const JsonIn& in, std::optional<std::string>& v) {
        if (in.IsNull()) v.reset();
        else if (in.IsString()) v = in.String();
        else in.Error("expected a string or null");
    }
    static void Write(JsonOut out, const std::optional<std::string>& v, FieldOptions) {
        v ? out.String(*v) : out.Null();
    }
};

// Accepts either spelling whatever enumNames says, so that option can change without making older
// documents unreadable. An enum without an EnumNames specialisation finds no names, so every
// string is an error for it and only numbers work.
template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const JsonIn& in, E& v) {
        using U = std::underlying_type_t<E>;
        int64_t i = 0;
        if (in.IsNumber()) {
            // The check is against the underlying type, not the list of enumerators: with uint8_t
            // beneath, 200 is stored even if no enumerator has that value, and 256 is refused.
            if (ReadInteger(in, LowestOf<U>(), HighestOf<U>(), i)) v = E(U(i));
        } else if (in.IsString()) {
            if (auto named = EnumFromName<E>(in.String())) v = *named;
            else in.Error("unknown value '" + in.String() + "'");
        } else in.Error("expected a name or a number");
    }
    static void Write(JsonOut out, E v, FieldOptions o) {
        // A value that has no entry in the names table falls back to its number, which Read
        // accepts as well.
        auto name = o.enumNames ? EnumToName(v) : std::nullopt;
        name ? out.String(*name) : out.Integer(int64_t(v));
    }
};

// Vectors and colours: [x, y(, z)] or {"x":..,"y":..}; colours also as "#RRGGBB" or "#RRGGBBAA".
bool ReadFloats(const JsonIn& in, float* values, const char* const* names, int count, int required);
bool ParseHexColor(std::string_view text, Color& out);

template <> struct FieldCodec<Vector2> {
    static void Read(const JsonIn& in, Vector2& v) {
        static const char* const names[] = {"x", "y"};
        // Starts from the current coordinates, so one that ReadFloats does not touch keeps its
        // value. The vector itself is assigned only when the whole read succeeds.
        float f[2] = {v.x, v.y};
        if (ReadFloats(in, f, names, 2, 2)) v = {f[0], f[1]};
    }
    static void Write(JsonOut out, Vector2 v, FieldOptions) {
        out.MakeArray();
        out.Append().Number(v.x);
        out.Append().Number(v.y);
    }
};
template <> struct FieldCodec<Vector3> {
    static void Read(const JsonIn& in, Vector3& v) {
        static const char* const names[] = {"x", "y", "z"};
        float f[3] = {v.x, v.y, v.z};
        // Three names but only two required, so z may be left out and then stays what it was.
        if (ReadFloats(in, f, names, 3, 2)) v = {f[0], f[1], f[2]};
    }
    static void Write(JsonOut out, Vector3 v, FieldOptions) {
        out.MakeArray();
        out.Append().Number(v.x);
        out.Append().Number(v.y);
        out.Append().Number(v.z);
    }
};
template <> struct FieldCodec<Color> {
    static void Read(const JsonIn& in, Color& v) {
        if (in.IsString()) {
            if (!ParseHexColor(in.String(), v)) in.Error("expected a colour like \"#RRGGBB\"");
            return;
        }
        static const char* const names[] = {"r", "g", "b", "a"};
        float f[4] = {v.r, v.g, v.b, v.a};
        // Alpha is the optional component here: three are required, and f[3] already holds the
        // present alpha.
        if (ReadFloats(in, f, names, 4, 3)) v = {f[0], f[1], f[2], f[3]};
    }
    static void Write(JsonOut out, Color v, FieldOptions) {
        out.MakeArray();
        for (float c : {v.r, v.g, v.b, v.a}) out.Append().Number(c);
    }
};

template <class X> struct FieldCodec<std::vector<X>> {
    static void Read(const JsonIn& in, std::vector<X>& v) {
        if (in.IsNull()) return v.clear();
        if (!in.IsArray()) return in.Error("expected a list");
        // Clearing before resizing makes every element start from its default. Without it, members
        // missing from a record would inherit values from whatever stood at that index before.
        v.clear();
        v.resize(in.Size());
        std::vector<size_t> refused;
        // In place: a reference element registers its own slot for late resolution.
        for (size_t i = 0; i < v.size(); ++i) {
            const int errorsBefore = in.context().ErrorCount();
            // A vector of bool hands out proxies instead of bool references, so its elements go
            // through a local variable.
            if constexpr (std::is_same_v<X, bool>) {
                bool b = false;
                FieldCodec<bool>::Read(in.At(i), b);
                v[i] = b;
            } else {
                FieldCodec<X>::Read(in.At(i), v[i]);
            }
            // Element codecs return nothing, so a grown error count is the sign of failure. It
            // also catches errors raised deep inside a nested record.
            if (in.context().ErrorCount() > errorsBefore) refused.push_back(i);
        }
        if constexpr (HasFields<X>::value) RefuseRecords(in, v, refused);
    }
    // Strict records that did not read cleanly are left out; only while no reference slot points into the
    // list, as removing would move them.
    static void RefuseRecords(const JsonIn& in, std::vector<X>& v, const std::vector<size_t>& refused) {
        // The reference count covers the whole context, so a slot registered anywhere in the
        // document so far is enough to keep the records in place.
        if (refused.empty() || !FieldTable<X>::Of().IsStrict() || in.context().ReferenceCount() > 0) return;
        // Goes from the last index to the first so the remaining indices stay right. With 1 and 3
        // refused, erasing 1 first would shift record 3 to position 2.
        for (size_t k = refused.size(); k-- > 0;) {
            in.At(refused[k]).Error("the record is left out");
            v.erase(v.begin() + std::ptrdiff_t(refused[k]));
        }
    }
    static void Write(JsonOut out, const std::vector<X>& v, FieldOptions o) {
        // Makes an empty list come out as [] and not as null. Each view from Append is finished
        // before the next one is requested, because growing the array may move its elements.
        out.MakeArray();
        for (const X& x : v) FieldCodec<X>::Write(out.Append(), x, o);
    }
};

// Dictionaries are objects with text keys; enum keys by name.
template <class K> struct KeyText {
    // Text made here must be readable by FromText. An enum value without a name becomes its
    // number, which FromText tries after the names.
    static std::string ToText(const K& k) {
        if constexpr (std::is_enum_v<K>) {
            auto n = EnumToName(k);
            return n ? std::string(*n) : std::to_string(int64_t(k));
        } else if constexpr (std::is_arithmetic_v<K>) return std::to_string(k);
        else return std::string(k);
    }
    static bool FromText(const std::string& s, K& k) {
        if constexpr (std::is_enum_v<K>) {
            // Names come first; only text that matches none is parsed as a number of the
            // underlying type.
            if (auto v = EnumFromName<K>(s)) return k = *v, true;
            using U = std::underlying_type_t<K>;
            U u{};
            return KeyText<U>::FromText(s, u) ? (k = K(u), true) : false;
        } else if constexpr (std::is_integral_v<K>) {
            int64_t i = 0;
            auto r = std::from_chars(s.data(), s.data() + s.size(), i);
            // The whole text must be one integer within the key type's range: "12x" stops early
            // and is refused, as is "300" for a uint8_t key.
            if (r.ec != std::errc() || r.ptr != s.data() + s.size() || i < LowestOf<K>() || i > HighestOf<K>())
                return false;
            return k = K(i), true;
        } else if constexpr (std::is_floating_point_v<K>) {
            char* end = nullptr;
            const double d = std::strtod(s.c_str(), &end);
            // Empty text needs its own test, since strtod would stop at its very end and yield 0.
            // The negated comparison turns away NaN along with infinities and values too large for
            // the key type.
            if (s.empty() || end != s.c_str() + s.size() || !(std::fabs(d) <= double(std::numeric_limits<K>::max())))
                return false;
            return k = K(d), true;
        } else return k = K(s), true;
    }
};

// Shared by the ordered and unordered maps. The old content is dropped once the value is known to
// be an object; after that a bad key costs only its own entry.
template <class Map> struct MapCodec {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    static void Read(const JsonIn& in, Map& m) {
        if (in.IsNull()) return m.clear();
        if (!in.IsObject()) return in.Error("expected an object");
        m.clear();
        in.ForEachMember([&](const std::string& key, const JsonIn& value) {
            K k{};
            if (!KeyText<K>::FromText(key, k)) return value.Error("unknown key '" + key + "'");
            // Assigning V{} matters when two texts name one key, as "1" and "01" do for integers:
            // the later entry starts from defaults and does not mix with the earlier one.
            V& slot = m[k] = V{};  // map nodes stay put: a reference value may register its slot
            FieldCodec<V>::Read(value, slot);
        });
    }
    static void Write(JsonOut out, const Map& m, FieldOptions o) {
        out.MakeObject();
        for (const auto& [k, v] : m) FieldCodec<V>::Write(out.Member(KeyText<K>::ToText(k)), v, o);
    }
};
template <class K, class V> struct FieldCodec<std::map<K, V>> : MapCodec<std::map<K, V>> {};
template <class K, class V> struct FieldCodec<std::unordered_map<K, V>> : MapCodec<std::unordered_map<K, V>> {};

// Nested records: any type with a field table.
template <class R> struct FieldCodec<R, std::enable_if_t<HasFields<R>::value && !std::is_base_of_v<Object, R>>> {
    // Members absent from the document keep what v already holds, and a null leaves the whole
    // record untouched. The options of the outer field are not passed on in Write, because each
    // inner field carries its own.
    static void Read(const JsonIn& in, R& v) { FieldTable<R>::Of().Read(in, v); }
    static void Write(JsonOut out, const R& v, FieldOptions) { FieldTable<R>::Of().Write(out, v); }
};

// References to objects and components inside the same document: "@" then a path, then ":Type[i]".
template <class T> struct FieldCodec<Ref<T>> {
    static void Read(const JsonIn& in, Ref<T>& v) {
        if (in.IsNull()) return v.Reset();
        if (!in.IsString()) return in.Error("expected a reference like \"@Child:Component\"");
        // Only the slot's address is handed over, so v must stay where it is until the context has
        // filled it. The lambda captures nothing, which lets it convert to the plain function
        // pointer DeferReference takes; it tells whether a found object is a T.
        in.context().DeferReference(&v.IdSlot(), in.String(), in, [](Object* o) { return dynamic_cast<T*>(o) != nullptr; });
    }
    static void Write(JsonOut out, const Ref<T>& v, FieldOptions) {
        if (!v) return out.Null();
        out.String(out.context().ReferenceText(v.Id()));
    }
};

template <class T> struct RefSlots<Ref<T>> {
    static void Visit(Ref<T>& v, const RefVisitor& visit) { visit(v.IdSlot()); }
};
// Descends through lists and nested records down to the Ref specialisation, which passes the id by
// reference so the visitor can overwrite it. Lists of bool are skipped because their proxies
// cannot bind to X&.
template <class X> struct RefSlots<std::vector<X>> {
    static void Visit(std::vector<X>& v, const RefVisitor& visit) {
        if constexpr (!std::is_same_v<X, bool>)
            for (X& x : v) RefSlots<X>::Visit(x, visit);
    }
};
template <class R> struct RefSlots<R, std::enable_if_t<HasFields<R>::value && !std::is_base_of_v<Object, R>>> {
    static void Visit(R& v, const RefVisitor& visit) { FieldTable<R>::Of().VisitRefs(v, visit); }
};

template <class T> struct FieldCodec<std::shared_ptr<T>> {
    static void Read(const JsonIn& in, std::shared_ptr<T>& v) { ReadAssetField(in, v); }
    static void Write(JsonOut out, const std::shared_ptr<T>& v, FieldOptions) { WriteAssetField(out, v); }
};

}  // namespace engine
