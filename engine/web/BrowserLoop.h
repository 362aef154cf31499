#pragma once
// Runs an application in a page: the browser calls one frame per animation frame (no blocking loop).
#include "engine/app/Application.h"

#include <memory>

namespace engine {

// Takes both for the life of the page and returns at once; the frames go on after main has returned.
void RunInBrowser(std::unique_ptr<Application> app, std::unique_ptr<AppHost> host);

}  // namespace engine
