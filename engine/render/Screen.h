#pragma once
// The drawable area: the render device's size, or a set size when nothing is drawn (logic tests).
namespace engine::Screen {
int width();
int height();
float dpi();
void SetSize(int width, int height);  // used when there is no render device
}  // namespace engine::Screen
