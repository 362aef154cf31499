#pragma once
// Rendering as part of the frame: visibility notices in BeforeRender, then in Render every camera's view
// (in depth order), then the screen layers (the interface toolkit) and the debug overlay. Without a device
// (logic tests) it still keeps cameras, the visibility that listeners hear, and the screen size.
#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Camera;
class Font;
class Painter;
class Renderer;
class TextureCache;

struct RenderStats {
    int renderersDrawn = 0;
    int batches = 0;       // device draw calls of geometry
    int triangles = 0;
};

class RenderModule : public EngineModule {
public:
    RenderModule();
    ~RenderModule() override;
    static RenderModule& Get();  // the running engine's, made on first use

    // The device draws until detached; detaching (null) frees its textures.
    void SetDevice(RenderDevice* device);
    RenderDevice* device() const { return device_; }
    int screenWidth() const;
    int screenHeight() const;
    void SetScreenSize(int width, int height) { fallbackWidth = width; fallbackHeight = height; }
    float dpi = 96;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;

    // Drawn after the cameras in increasing order, in screen pixels (origin bottom-left, y up).
    using ScreenLayer = std::function<void(Painter&)>;
    int AddScreenLayer(int order, ScreenLayer draw);  // answers an id for RemoveScreenLayer
    void RemoveScreenLayer(int id);

    // Which frames Render draws: by default every one while a device is attached (a window, tests that read
    // pixels). A headless run draws only the frames it saves: `wanted` answers at each frame's render time.
    void DrawOnlyWhen(std::function<bool()> wanted) { drawFilter = std::move(wanted); }
    int64_t framesDrawn() const { return drawnFrames; }
    uint64_t lastDrawnFrame() const { return lastDrawn; }  // the engine's frame count then; 0: none yet

    void SetDebugOverlay(bool shown) { debugShown = shown; }
    void ToggleDebugOverlay() { debugShown = !debugShown; }
    bool debugOverlay() const { return debugShown; }
    void SetDebugDrawSource(DebugDrawSource source) { debugSource = std::move(source); }

    const std::vector<Camera*>& cameras();  // enabled, in depth order
    const RenderStats& stats() const { return lastStats; }
    double renderMilliseconds() const { return renderMs; }  // the last drawn frame's render pass

    void BeforeRender() override;
    void Render() override;
    void EndFrame() override;

    // Bookkeeping for Camera and Renderer (they register while enabled).
    void Add(Camera* camera);
    void Remove(Camera* camera);
    uint64_t Add(Renderer* renderer);
    void Remove(Renderer* renderer);

private:
    bool DrawsThisFrame() const;
    struct Layer {
        int id, order;
        ScreenLayer draw;
    };
    void DrawCamera(Painter& painter, Camera& camera);
    void DrawDebugOverlay(Painter& painter);

    RenderDevice* device_ = nullptr;
    std::unique_ptr<TextureCache> textures;
    std::vector<Camera*> cameraList;
    bool camerasSorted = true;
    std::vector<Renderer*> renderers;
    std::vector<Renderer*> drawOrder;
    std::vector<std::pair<ObjectId, bool>> visibilityPass;  // renderers seen or not anew; kept: no allocation per frame
    std::vector<std::pair<Camera*, Rect>> sights;
    uint64_t nextRegistration = 1;
    std::vector<Layer> layers;
    int nextLayerId = 1;
    bool debugShown = false;
    DebugDrawSource debugSource;
    std::shared_ptr<Font> debugFont;
    double frameMs = 0, renderMs = 0;
    int fallbackWidth = 1280, fallbackHeight = 720;
    RenderStats lastStats;
    std::function<bool()> drawFilter;
    int64_t drawnFrames = 0;
    uint64_t lastDrawn = 0;
};

void RegisterRenderTypes();  // the components documents may name: Camera, SpriteRenderer, ...

}  // namespace engine
