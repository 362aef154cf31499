#pragma once
// A designer's generation event: a selection of block indexes (one, every n-th, a range, a ray) with a
// chance, and the actions it runs before such a block is built.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/terrain/events/ActionSerializationData.h"
#include "game/terrain/noise/Seed.h"

namespace Hillforge2D {

class Hillforge;

class IndexEvent {
public:
    enum class EType : int32_t { single = 0, repeat = 1, range = 2, ray = 3 };

    bool fold = true;  // the editor's fold-out state
    std::vector<std::shared_ptr<EventAction>> actions;  // rebuilt from serialization_data on load
    EType type = EType::single;
    int32_t start = 1;
    int32_t end = 0;
    int32_t step = 1;  // its sign gives the direction of range and ray
    float probability = 1;
    Seed seed;
    std::string name = "unnamed";
    ActionSerializationData serialization_data;

    // Documents store serialization_data made from actions; reading it rebuilds actions.
    static void Fields(engine::FieldTable<IndexEvent>& t);

    bool selects(int32_t index) const;
    // Runs the actions when the event selects the index and its draw passes (single events always run).
    void Check(int32_t index, Hillforge& terrain);
    void do_stuff(Hillforge& terrain);
    std::string get_label() const;
};

}  // namespace Hillforge2D
