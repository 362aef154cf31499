#pragma once
// The component types documents may name, each with its field table. Libraries register their types in
// an explicit function (static registrars would be dropped by the linker from static libraries).
#include "engine/assets/AssetFields.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class ComponentTypes {
public:
    struct Info {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<Component>()> make;
        std::function<void(const JsonIn&, Component&)> read;
        std::function<void(JsonOut, const Component&)> write;
        std::function<void(Component&, const RefVisitor&)> visitRefs;
    };

    template <class T> static void Register(std::string name) {
        Add(Info{std::move(name), typeid(T), [] { return std::unique_ptr<Component>(new T()); },
                 [](const JsonIn& in, Component& c) {
                     if constexpr (HasFields<T>::value) FieldTable<T>::Of().Read(in, static_cast<T&>(c));
                 },
                 [](JsonOut out, const Component& c) {
                     if constexpr (HasFields<T>::value) FieldTable<T>::Of().Write(out, static_cast<const T&>(c));
                     else out.MakeObject();
                 },
                 [](Component& c, const RefVisitor& visit) {
                     if constexpr (HasFields<T>::value) FieldTable<T>::Of().VisitRefs(static_cast<T&>(c), visit);
                 }});
    }
    static const Info* Find(std::string_view name);
    static const Info* Find(std::type_index type);

private:
    static void Add(Info info);
};

}  // namespace engine
