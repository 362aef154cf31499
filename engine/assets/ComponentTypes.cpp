#include "engine/assets/ComponentTypes.h"

#include <vector>

namespace engine {
namespace {
std::vector<ComponentTypes::Info>& Table() {
    static std::vector<ComponentTypes::Info> table;
    return table;
}
}  // namespace

void ComponentTypes::Add(Info info) {
    for (auto& existing : Table())
        if (existing.name == info.name) {
            existing = std::move(info);  // registering again is harmless
            return;
        }
    Table().push_back(std::move(info));
}

const ComponentTypes::Info* ComponentTypes::Find(std::string_view name) {
    for (const auto& info : Table())
        if (info.name == name) return &info;
    return nullptr;
}

const ComponentTypes::Info* ComponentTypes::Find(std::type_index type) {
    for (const auto& info : Table())
        if (info.type == type) return &info;
    return nullptr;
}

}  // namespace engine
