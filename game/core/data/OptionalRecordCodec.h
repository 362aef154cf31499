#pragma once
// A nested record that may be absent: null (or a missing member) in JSON, an empty optional in code.
#include "engine/json/FieldTable.h"

#include <optional>
#include <type_traits>

template <class R> struct engine::FieldCodec<std::optional<R>, std::enable_if_t<engine::HasFields<R>::value>> {
    static void Read(const JsonIn& in, std::optional<R>& v) {
        if (in.IsMissing() || in.IsNull()) return v.reset();
        if (!in.IsObject()) return in.Error("expected an object or null");
        if (!v) v.emplace();
        FieldTable<R>::Of().Read(in, *v);
    }
    static void Write(JsonOut out, const std::optional<R>& v, FieldOptions) {
        if (!v) return out.Null();
        FieldTable<R>::Of().Write(out, *v);
    }
};
