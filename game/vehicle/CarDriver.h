#pragma once
// The driver who rides in the car. The garage, which stands above the car, builds the driver and puts
// this interface on the car model; the car only tells it what happens to the drive.
namespace velmora {

class ICarDriver {
public:
    virtual ~ICarDriver() = default;
    virtual void EnableRagdoll(bool enable) = 0;  // back to the pose of the last rebuild, at rest
    virtual void RegenerateCharacter() = 0;       // a fresh character in the seat
    virtual void GoLimp() = 0;                    // lets go of the car: the driver falls where the crash throws it
};

}  // namespace velmora
