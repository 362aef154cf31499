#include "engine/assets/ComponentTypes.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {
// Looked up for every component a document makes or writes and a pool recycles: by name and by type.
struct Table {
    std::deque<ComponentTypes::Info> infos;  // a deque: what Find answered stays where it is
    std::unordered_map<std::string, ComponentTypes::Info*> byName;
    std::unordered_map<std::type_index, ComponentTypes::Info*> byType;
};

Table& TheTable() {
    static Table table;
    return table;
}
}  // namespace

void ComponentTypes::Add(Info info) {
    Table& table = TheTable();
    if (auto it = table.byName.find(info.name); it != table.byName.end()) {
        Info* existing = it->second;
        if (auto byType = table.byType.find(existing->type); byType != table.byType.end() && byType->second == existing)
            table.byType.erase(byType);
        *existing = std::move(info);  // registering again is harmless
        table.byType.emplace(existing->type, existing);
        return;
    }
    Info& added = table.infos.emplace_back(std::move(info));
    table.byName.emplace(added.name, &added);
    table.byType.emplace(added.type, &added);  // a type under two names is written by its first
}

const ComponentTypes::Info* ComponentTypes::Find(std::string_view name) {
    const Table& table = TheTable();
    auto it = table.byName.find(std::string(name));
    return it != table.byName.end() ? it->second : nullptr;
}

const ComponentTypes::Info* ComponentTypes::Find(std::type_index type) {
    const Table& table = TheTable();
    auto it = table.byType.find(type);
    return it != table.byType.end() ? it->second : nullptr;
}

}  // namespace engine
