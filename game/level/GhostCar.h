#pragma once
// The best run's car, drawn see-through beside a new attempt: copies of the car's pictures moved along
// the recorded poses, step by step from the drive's set-up. It has no bodies and no colliders, so it
// touches nothing and changes nothing in the drive.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace velmora {

class CarController;
struct DriveReplay;

class GhostCar : public engine::Component {
public:
    static constexpr float kAlpha = 0.4f;
    static constexpr int kBehind = 5;  // sorting orders behind the live car

    std::vector<int32_t> poses;  // per sample and part, in the replay's ghost units
    int parts = 0;
    int everySteps = 1;
    uint32_t steps = 0;

    // A ghost looking like `car`, driving `run`'s poses.
    static GhostCar* Create(const CarController& car, const DriveReplay& run);

    void FixedUpdate() override;

private:
    void CopyPictures(const CarController& car);
    void Pose(float sample);
    std::vector<engine::Ref<engine::GameObject>> partObjects;
};

}  // namespace velmora
