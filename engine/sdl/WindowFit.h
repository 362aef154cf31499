#pragma once
// Window sizes against the display's usable area (the screen less panels and docks).
namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The largest size of the shape's proportions that fits the bounds (a phone shape on a wide screen).
WindowSize FitInside(WindowSize shape, WindowSize bounds);
// The size as it is when it fits, else shrunk to fit keeping its proportions (a display that got smaller).
WindowSize ShrinkToFit(WindowSize size, WindowSize bounds);

}  // namespace engine
