#pragma once
// Frame time as the game reads it. The engine advances it once per frame; headless runs use a fixed step.
#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0;            // scaled; fixedDeltaTime while fixed steps run
    float unscaledDeltaTime = 0;
    double time = 0;                // scaled seconds since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    uint64_t frameCount = 0;
    int targetFrameRate = 60;
    float fixedDeltaTime = 1.0f / 60.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall is not replayed as hundreds of fixed steps
    double fixedTime = 0;
    bool inFixedStep = false;
};

namespace Time {
const TimeState& State();
inline float deltaTime() { return State().deltaTime; }
inline float unscaledDeltaTime() { return State().unscaledDeltaTime; }
inline double time() { return State().time; }
inline double unscaledTime() { return State().unscaledTime; }
inline double realtimeSinceStartup() { return State().realtimeSinceStartup; }
inline float timeScale() { return State().timeScale; }
inline uint64_t frameCount() { return State().frameCount; }
inline int targetFrameRate() { return State().targetFrameRate; }
inline float fixedDeltaTime() { return State().fixedDeltaTime; }
void SetTimeScale(float scale);  // 0 pauses game time
void SetTargetFrameRate(int fps);
void SetFixedDeltaTime(float seconds);
}  // namespace Time

}  // namespace engine
