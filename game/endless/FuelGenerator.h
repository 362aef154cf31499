#pragma once
// A fuel pack between two gates of an endless run: made from "Prefabs/FuelGenerator", it fills its slots
// with pooled fuel cans worth fuelValue when it starts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/pool/IPoolable.h"

#include <vector>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class FuelGenerator : public engine::Component, public engine::IPoolable {
public:
    int fuelValue = 0;
    std::vector<engine::Ref<engine::GameObject>> slotList;
    std::vector<engine::Ref<engine::GameObject>> fuelList;

    static void Fields(engine::FieldTable<FuelGenerator>& t);

    static constexpr float kBehindCamera = 30;

    void Start() override;
    void GenerateFuelPack(engine::Vector3 startPosition, engine::Vector3 endPosition, int itemValue);
    static engine::Vector3 GetFuelPackPosition(engine::Vector3 startPosition, engine::Vector3 endPosition);
    void RefreshFuelPack();
    void DestroyFuel(engine::GameObject* fuelGO);
    void ResetFuelGenerator();
    void ResetInformation() override {}
    void PrepareForPool() override { ResetFuelGenerator(); }

private:
    engine::Routine LeaveWhenPassed();
};

}  // namespace velmora
