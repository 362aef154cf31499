#pragma once
// Sample scene helper: puts its object on the scene's spawn point when the scene starts.
#include "engine/core/Component.h"

namespace HillforgeGenerator {

class CarManager : public engine::Component {
public:
    void Start() override;
};

}  // namespace HillforgeGenerator
