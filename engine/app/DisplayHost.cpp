#include "engine/app/DisplayHost.h"

namespace engine {

std::unique_ptr<DisplayHost> DisplayHost::Open(const DisplayOptions& options) {
    auto display = Display::Open(options);
    if (!display) return nullptr;
    return std::unique_ptr<DisplayHost>(new DisplayHost(std::move(display)));
}

void DisplayHost::Attach(Engine& e) {
    engine = &e;
    display->Attach(e);
}

bool DisplayHost::PumpEvents(Engine& e) {
    display->PollEvents();
    return !e.QuitRequested();
}

double DisplayHost::FrameDelta() {
    if (display->headless()) return 1.0 / 60.0;
    return display->PaceFrame(engine ? engine->time().targetFrameRate : 60);
}

}  // namespace engine
