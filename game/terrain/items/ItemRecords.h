#pragma once
// The records that carry an item from its rule to the ground: a weighted template, a pending placement,
// what handlers are told, and the handler interface on item templates.
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class FieldTable;
class Prefab;
}  // namespace engine

namespace Hillforge2D {

class Block;
class Hillforge;
class ItemSet;

struct ItemInfo {
    std::shared_ptr<engine::Prefab> prefab;  // the template to copy
    int32_t weight = 1;

    ItemInfo clone() const { return *this; }
    static void Fields(engine::FieldTable<ItemInfo>& t);
};

struct ItemInstantiationData {
    std::shared_ptr<engine::Prefab> item;
    engine::Ref<Block> block;
    std::shared_ptr<ItemSet> set;
    float placement = 0;  // 0..1 across the block
    float scale = 1;
    float rotation = 0;
    bool do_offset = false;
    bool do_scale = false;
    bool do_rotation = false;
    bool align_to_normal = false;
    bool block_as_parrent = true;
    engine::Vector3 offset;
    int32_t index = 0;
    int32_t group_index = 0;
};

struct ItemGenerationData {
    engine::Ref<Hillforge> sender;
    std::shared_ptr<ItemSet> set;
    engine::Ref<engine::GameObject> item;
    engine::Ref<Block> block;
    int32_t index = 0;
    int32_t group_index = 0;
};

// Implemented by a component on an item template to hear that its copy was placed.
class IItemGenerationHandler {
public:
    virtual ~IItemGenerationHandler() = default;
    virtual void OnItemGenerated(const ItemGenerationData& e) = 0;
};

}  // namespace Hillforge2D
