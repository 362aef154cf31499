/*
 * Runs the frame's rendering over registered cameras and renderers. BeforeRender works out which
 * renderers the cameras see and tells those whose state changed. Render clears the device, draws
 * the cameras, the screen layers and the debug overlay through one Painter, and records timings
 * and counts. Cameras and renderers are held as plain pointers, so they must be removed before
 * they die. The Screen functions at the end reach the same module, or answer defaults when no
 * engine runs.
 */
#include "engine/render/RenderModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <chrono>

namespace engine {

RenderModule::RenderModule() = default;
RenderModule::~RenderModule() { textures.reset(); }

RenderModule& RenderModule::Get() { return Engine::Current().GetOrAddModule<RenderModule>(); }

// The old textures belong to the old device, so they go before the switch; Render builds a new
// cache when it next draws. Setting the same device again keeps the cache.
void RenderModule::SetDevice(RenderDevice* device) {
    if (device == device_) return;
    textures.reset();
    device_ = device;
}

int RenderModule::screenWidth() const { return device_ ? device_->Width() : fallbackWidth; }
int RenderModule::screenHeight() const { return device_ ? device_->Height() : fallbackHeight; }

int RenderModule::AddScreenLayer(int order, ScreenLayer draw) {
    int id = nextLayerId++;
    layers.push_back({id, order, std::move(draw)});
    // Stable, so layers of equal order draw in the order they were added.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    return id;
}

void RenderModule::RemoveScreenLayer(int id) {
    std::erase_if(layers, [id](const Layer& l) { return l.id == id; });
}

const std::vector<Camera*>& RenderModule::cameras() {
    if (!camerasSorted) {
        std::stable_sort(cameraList.begin(), cameraList.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
        camerasSorted = true;
    }
    return cameraList;
}

void RenderModule::Add(Camera* camera) {
    if (std::find(cameraList.begin(), cameraList.end(), camera) == cameraList.end()) cameraList.push_back(camera);
    camerasSorted = false;
}

void RenderModule::Remove(Camera* camera) { std::erase(cameraList, camera); }

uint64_t RenderModule::Add(Renderer* renderer) {
    if (std::find(renderers.begin(), renderers.end(), renderer) == renderers.end()) renderers.push_back(renderer);
    return nextRegistration++;
}

void RenderModule::Remove(Renderer* renderer) {
    std::erase(renderers, renderer);
    // A renderer may leave while DrawCamera is walking this list, so its pointer goes from here
    // too.
    std::erase(drawOrder, renderer);
}

namespace {
bool Seen(const Camera& camera, const Renderer& r, const Rect& view) {
    if (!camera.Sees(r.gameObject()->layer)) return false;
    Rect b = r.WorldBounds();
    // A flat box still counts as long as one side is positive; an empty one, as rain without drops
    // answers, is unseen.
    return (b.width > 0 || b.height > 0) && b.Overlaps(view);
}

// Flips y: on a 720 high screen, 20 up from the bottom becomes 700 down from the top.
Affine2D ScreenToDevice(int height) { return {1, 0, 0, -1, 0, float(height)}; }
}  // namespace

// Judged first, told after: a visibility notice may destroy renderers, so the changed ones are told by id
// (a live id still names the renderer it was taken from). Most renderers change nothing in a frame.
void RenderModule::BeforeRender() {
    sights.clear();
    for (Camera* c : cameras()) sights.emplace_back(c, c->ViewRect());
    visibilityPass.clear();
    const bool draws = DrawsThisFrame();
    for (Renderer* r : renderers) {
        // On frames that are not drawn, renderers without a listener are skipped and keep their
        // last visibility.
        if (!draws && !r->HasVisibilityListener()) continue;
        bool seen = false;
        for (const auto& [camera, view] : sights)
            if (Seen(*camera, *r, view)) {
                seen = true;
                break;
            }
        if (seen != r->isVisible()) visibilityPass.emplace_back(r->id(), seen);
    }
    Engine& engine = Engine::Current();
    for (const auto& [id, seen] : visibilityPass) {
        auto* r = static_cast<Renderer*>(engine.Resolve(id));
        // An earlier notice may have destroyed this renderer or taken it off the list, so both are
        // checked.
        if (r && r->registered) r->SetVisible(seen);
    }
}

void RenderModule::DrawCamera(Painter& painter, Camera& camera) {
    Rect view = camera.ViewRect();
    Affine2D toDevice = ScreenToDevice(screenHeight()) * camera.WorldToScreen();
    // Fills only the camera's own part: viewport {0.5, 0, 0.5, 1} on 1280 by 720 covers x 640 to
    // 1280 and leaves the left half alone.
    if (camera.clearBackground && camera.viewport != Rect{0, 0, 1, 1}) {
        painter.SetTransform(ScreenToDevice(screenHeight()));
        float W = float(screenWidth()), H = float(screenHeight());
        const Rect& v = camera.viewport;
        painter.FillRect({v.x * W, v.y * H, v.width * W, v.height * H}, camera.backgroundColor);
    }
    drawOrder.clear();
    for (Renderer* r : renderers)
        if (r->isActiveAndEnabled() && Seen(camera, *r, view)) drawOrder.push_back(r);
    std::sort(drawOrder.begin(), drawOrder.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        float da = a->Depth(), db = b->Depth();
        if (da != db) return da > db;  // farther first
        // std::sort is not stable, so this last tie-break keeps otherwise equal renderers from
        // swapping between frames.
        return a->order() < b->order();
    });
    CameraView cv{&camera, camera.PixelsPerUnit(), view};
    // By index, since a Draw that removes a renderer shortens the list and would break iterators.
    for (size_t i = 0; i < drawOrder.size(); ++i) {
        // Set anew for each renderer, so a transform changed by one Draw does not reach the next.
        painter.SetTransform(toDevice);
        drawOrder[i]->Draw(painter, cv);
    }
    lastStats.renderersDrawn += int(drawOrder.size());
    drawOrder.clear();
}

bool RenderModule::DrawsThisFrame() const { return device_ && (!drawFilter || drawFilter()); }

void RenderModule::Render() {
    if (!DrawsThisFrame()) return;
    ++drawnFrames;
    lastDrawn = Time::frameCount();
    auto started = std::chrono::steady_clock::now();
    if (!textures) textures = std::make_unique<TextureCache>(*device_);
    lastStats = {};
    const auto& cams = cameras();
    bool firstClears = !cams.empty() && cams.front()->clearBackground;
    // A clip left from earlier drawing would otherwise still be set for this frame.
    device_->SetClip(std::nullopt);
    device_->Clear(firstClears ? cams.front()->backgroundColor : Color::black());
    {
        Painter painter(*device_, *textures);
        for (Camera* camera : std::vector<Camera*>(cams)) DrawCamera(painter, *camera);
        painter.SetTransform(ScreenToDevice(screenHeight()));
        // Walks a copy, so a layer may add or remove layers as it draws; the change shows from the
        // next drawn frame.
        for (const Layer& layer : std::vector<Layer>(layers)) {
            layer.draw(painter);
            painter.SetTransform(ScreenToDevice(screenHeight()));
        }
        if (debugShown) DrawDebugOverlay(painter);
        // Sends the batch still waiting, so the counts read below include it.
        painter.Flush();
        lastStats.batches = painter.batches();
        lastStats.triangles = painter.triangles();
    }
    renderMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    frameMs = Time::unscaledDeltaTime() * 1000.0;
}

void RenderModule::DrawDebugOverlay(Painter& painter) {
    if (debugSource) {
        if (Camera* camera = Camera::main()) {
            DebugShapes shapes;
            debugSource(shapes);
            painter.SetTransform(ScreenToDevice(screenHeight()) * camera->WorldToScreen());
            float px = 2.0f / camera->PixelsPerUnit();  // two pixels wide whatever the zoom
            for (const auto& l : shapes.lines) painter.Line(l.a, l.b, px, l.color);
            for (const auto& c : shapes.circles) painter.Circle(c.center, c.radius, px, c.color);
        }
    }
    painter.SetTransform(ScreenToDevice(screenHeight()));
    if (!debugFont) debugFont = Font::Default();
    if (!debugFont) return;
    TextSettings settings;
    settings.fontSize = 16;
    settings.wrap = false;
    settings.color = {1, 1, 0.4f, 1};
    std::string text = fmt::format("frame {:.1f} ms   render {:.1f} ms   {} batches   {} triangles", frameMs, renderMs,
                                   lastStats.batches, lastStats.triangles);
    float H = float(screenHeight());
    // With y up, this is a bar along the top edge: 696 to 720 on a 720 high screen.
    painter.FillRect({0, H - 24, float(screenWidth()), 24}, {0, 0, 0, 0.6f});
    painter.DrawText(*debugFont, text, settings, {6, H - 22, float(screenWidth()) - 12, 20});
}

void RenderModule::EndFrame() {
    if (textures) textures->EndFrame();
}

namespace Screen {
namespace {
// Null without a running engine; with one, the module is made if need be.
RenderModule* Module() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->GetOrAddModule<RenderModule>() : nullptr;
}
}  // namespace
int width() { return Module() ? Module()->screenWidth() : 1280; }
int height() { return Module() ? Module()->screenHeight() : 720; }
float dpi() { return Module() ? Module()->dpi : 96; }
// Stores the size used while no device is attached; a device's own size wins over it. Without an
// engine the call does nothing.
void SetSize(int w, int h) {
    if (RenderModule* m = Module()) m->SetScreenSize(w, h);
}
SleepTimeout sleepTimeout() { return Module() ? Module()->sleepTimeout : SleepTimeout::SystemSetting; }
void SetSleepTimeout(SleepTimeout timeout) {
    if (RenderModule* m = Module()) m->sleepTimeout = timeout;
}
}  // namespace Screen

}  // namespace engine
