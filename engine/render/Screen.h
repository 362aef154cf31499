#pragma once
// The drawable area: the render device's size, or a set size when nothing is drawn (logic tests); and
// whether the screen may sleep.
namespace engine {

// Whether the display may dim and lock while the game runs.
enum class SleepTimeout { SystemSetting, NeverSleep };

}  // namespace engine

namespace engine::Screen {
int width();
int height();
float dpi();
void SetSize(int width, int height);  // used when there is no render device
SleepTimeout sleepTimeout();
void SetSleepTimeout(SleepTimeout timeout);  // the display back end applies it
}  // namespace engine::Screen
