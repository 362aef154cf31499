#include "engine/web/BrowserLoop.h"

#include "engine/web/BrowserStorage.h"

#include <emscripten.h>

namespace engine {
namespace {

struct Running {
    std::unique_ptr<Application> app;
    std::unique_ptr<AppHost> host;
};

void Frame(void* arg) {
    auto* running = static_cast<Running*>(arg);
    if (running->app->Step(*running->host)) return;
    emscripten_cancel_main_loop();
    running->app->End(*running->host);
    BrowserStorage::Sync();
    delete running;
}

}  // namespace

void RunInBrowser(std::unique_ptr<Application> app, std::unique_ptr<AppHost> host) {
    auto* running = new Running{std::move(app), std::move(host)};
    running->app->Begin(*running->host);
    BrowserStorage::Sync();  // the key file made at start
    emscripten_set_main_loop_arg(Frame, running, 0, false);  // 0: the browser's own frame rate
}

}  // namespace engine
