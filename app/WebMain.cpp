// velmora in a page: the same game, its frames called by the browser, its data in the page's storage,
// its resources packed beside it.
#include "engine/app/Application.h"
#include "engine/app/DisplayHost.h"
#include "engine/core/Log.h"
#include "engine/web/BrowserLoop.h"
#include "engine/web/BrowserStorage.h"
#include "game/startup/GameSetup.h"

int main() {
    engine::ApplicationOptions options;
    options.headless = false;
    options.resourceDir = "resources";
    options.dataDir = engine::BrowserStorage::DataDir();
    engine::BrowserStorage::SyncAfterSaves();

    velmora::RegisterAllComponentTypes();
    auto app = std::make_unique<engine::Application>(options);
    velmora::PrepareGame(*app);

    // The page sizes the canvas to the screen; the window follows it at the device's pixel density.
    engine::DisplayOptions display;
    display.width = app->config().width;
    display.height = app->config().height;
    display.title = app->config().title;
    display.mouseAsTouch = true;  // a desktop browser's mouse draws too
    auto host = engine::DisplayHost::Open(display);
    if (!host) {
        engine::Log::Error("The page's canvas could not be opened");
        return 1;
    }
    engine::RunInBrowser(std::move(app), std::move(host));
    return 0;
}
