#pragma once
// Names of an enumeration's values, for documents that spell them out. Specialise for an enum E:
//   template <> struct engine::EnumNames<MapType> {
//       static constexpr std::pair<MapType, const char*> entries[] = {{MapType::Earth, "Earth"}, ...};
//   };
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <class E> struct EnumNames;

template <class E, class = void> struct HasEnumNames : std::false_type {};
template <class E> struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::entries)>> : std::true_type {};

template <class E> std::optional<std::string_view> EnumToName(E value) {
    if constexpr (HasEnumNames<E>::value)
        for (const auto& [v, n] : EnumNames<E>::entries)
            if (v == value) return std::string_view(n);
    return std::nullopt;
}

template <class E> std::optional<E> EnumFromName(std::string_view name) {
    if constexpr (HasEnumNames<E>::value)
        for (const auto& [v, n] : EnumNames<E>::entries)
            if (name == n) return v;
    return std::nullopt;
}

}  // namespace engine
