#pragma once
// A gate of the endless run: an upper and a lower block with an opening between them. Its generator hands
// it a difficulty and the previous gate's place; it stands that far to the right, opened by gapDistance
// each way, and goes back to the generator once the camera has left it 30 units behind.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/pool/IPoolable.h"
#include "engine/tween/Tween.h"
#include "game/core/settings/Difficulty.h"

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class ObstacleGenerator;

class ObstacleController : public engine::Component, public engine::IPoolable {
public:
    static constexpr float kBehindCamera = 30;
    static constexpr float kAnimationDrop = 3;
    static constexpr const char* kTopName = "Top";
    static constexpr const char* kBottomName = "Bottom";

    bool isAnimated = false;
    engine::Ref<engine::GameObject> top, bottom;
    float gapDistance = 0;  // each block moves this far from its resting place
    float distanceToPrev = 0;
    float positionY = 0;
    engine::Vector3 prevObstaclePos;
    engine::Ref<ObstacleGenerator> generator;
    float bottomInitialPosY = 0, topInitialPosY = 0, initialPosY = 0;
    engine::Tween mySequence;
    int obstacleIndex = 0;

    static void Fields(engine::FieldTable<ObstacleController>& t);

    void Awake() override;
    void SetParameters(const Difficulty& diff, float posY, engine::Vector3 prevPos, int obsIndex);
    void RefreshInfo();
    void KillSequences();
    void ResetInformation() override {}
    void PrepareForPool() override;

    // The opening in world units, now: the lower block's top and the upper block's bottom; and the
    // narrowest it gets while the gate moves.
    float OpeningBottom() const;
    float OpeningTop() const;
    float HighestOpeningBottom() const;
    float LowestOpeningTop() const;
    float HalfWidth() const;  // of the blocks

private:
    void FindBlocks();
    engine::Routine WatchDistance();
    engine::RoutineHandle watch;
    float restY = 0;  // the gate's height where it was placed, the top of its movement
};

}  // namespace velmora
