#include "engine/web/BrowserLoop.h"

#include "engine/web/BrowserStorage.h"

#include <emscripten.h>

namespace engine {
namespace {

struct Running {
    std::unique_ptr<Application> app;
    std::unique_ptr<AppHost> host;
};

Running* running = nullptr;  // the page's one application, once it runs

void Frame() {
    if (running->app->Step(*running->host)) return;
    emscripten_cancel_main_loop();
    running->app->End(*running->host);
    BrowserStorage::Sync();
    delete running;
    running = nullptr;
}

}  // namespace

void RunInBrowser(std::unique_ptr<Application> app, std::unique_ptr<AppHost> host) {
    running = new Running{std::move(app), std::move(host)};
    running->app->Begin(*running->host);
    BrowserStorage::Sync();  // the key file made at start
    emscripten_set_main_loop(Frame, 0, false);  // 0: the browser's own frame rate
}

}  // namespace engine

// Called by the page (BrowserPage.js) when it is hidden or shown again: a hidden page is a paused
// application, which saves (no frames run until it is shown again).
extern "C" EMSCRIPTEN_KEEPALIVE void velmora_page_visible(int visible) {
    if (engine::running) engine::running->app->engine().NotifyApplicationPause(!visible);
}
