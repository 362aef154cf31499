// Items on a new block: every rule of its side walks its candidates; the objects are made at once during
// start-up and one per frame afterwards.
#include "game/terrain/generator/Hillforge.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "game/terrain/items/ItemCandidates.h"

namespace Hillforge2D {

// The block's local x and width give the span a..b, and the sign of index_ picks the rule list, so
// index 0 counts as the right side. Accepted candidates gather in one queue per rule before
// place_items gets them.
void Hillforge::generate_items(Block& block) {
    float a = block.transform().localPosition().x;
    float b = a + block.width();
    bool right = index_ >= 0;
    auto& rules = items[slot(right)];
    for (size_t i = 0; i < rules.size();) {
        // This copy of the pointer keeps the rule alive even after it leaves the list.
        std::shared_ptr<ItemSet> rule = rules[i];
        if (rule->wasted()) {
            rules.erase(rules.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Moves on before the early exits below. After an erase i stays put, because the next rule
        // has slid into the same slot.
        ++i;
        if (rule->BlockToFilter(*block.gameObject())) continue;
        // Written as a negation so that a NaN distance is refused too.
        if (!(rule->distance > 0)) {
            engine::Log::Error("item rule '{}' needs a distance above 0", rule->name);
            continue;
        }
        GenericQueue<ItemInstantiationData> queue;
        // On the right side, a block from 10 to 20 with a distance of 4 offers 12 and 16; 20 is
        // left to the next block.
        for_each_candidate(a, b, rule->distance, right, [&](float c) {
            if (!right && c == 0) rule->skip(0);
            if (auto data = rule->generate(c, a, b, block, *this)) queue.push(std::move(*data));
        });
        if (queue.count > 0) place_items(std::move(queue));
    }
}

void Hillforge::place_items(GenericQueue<ItemInstantiationData> queue) {
    if (initial_generation) {
        queue.each([this](const ItemInstantiationData& data) { instatiate_item(data); });
        return;
    }
    StartRoutine(place_over_frames(std::move(queue)));
}

// Taking the queue by value keeps its nodes in the routine's own frame across waits; a reference
// would dangle once place_items returned.
engine::Routine Hillforge::place_over_frames(GenericQueue<ItemInstantiationData> queue) {
    for (auto* node = queue.first; node; node = node->next) {
        // The first item does not wait here, so five items need four waits.
        if (node != queue.first) co_await engine::Wait::NextFrame();
        instatiate_item(node->data);
    }
}

void Hillforge::instatiate_item(const ItemInstantiationData& data) {
    Block* block = data.block.Get();
    if (!block) return;  // the block went away with a restart
    if (!data.item) {
        engine::Log::Error("item template is not set in '{}' rule", data.set ? data.set->name : std::string("?"));
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*data.item);
    if (!copy) return;
    block->place_object(data.placement, *copy, data.align_to_normal);
    engine::Transform& t = copy->transform();
    // Offset, scale and turn adjust what place_object left, so they must follow it.
    if (data.do_offset) t.SetPosition(t.position() + data.offset);
    if (data.do_scale) t.SetLocalScale(t.localScale() * data.scale);
    if (data.do_rotation) t.SetLocalRotation(t.localRotation() + data.rotation);
    if (!data.block_as_parrent) t.SetParent(block->transform().parent(), true);

    ItemGenerationData e;
    e.sender = this;
    e.set = data.set;
    e.item = copy;
    e.block = block;
    e.index = data.index;
    e.group_index = data.group_index;
    // The item's own handler hears first, then the terrain's subscribers.
    if (auto* handler = copy->GetComponent<IItemGenerationHandler>()) handler->OnItemGenerated(e);
    on_item_generated.raise(e);
}

}  // namespace Hillforge2D
