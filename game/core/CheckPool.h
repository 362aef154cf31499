#pragma once
// Placed in a scene: makes the named pool (kept across scenes) unless it exists already.
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace engine {
class Prefab;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CheckPool : public engine::Component {
public:
    std::string PoolName;
    std::shared_ptr<engine::Prefab> Prefab;
    int MinPoolSize = 20;
    int MaxPoolSize = 25;

    static void Fields(engine::FieldTable<CheckPool>& t);
    void Start() override;
};

}  // namespace velmora
