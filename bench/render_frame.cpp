// One 1280x720 frame drawn by the software renderer: 6 ground meshes, 10 drawn lines of 151 points, a car
// of 5 sprites and 30 pickups, with the camera moving as in a drive.
//   build/release/bench/render_frame --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/Display.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

using namespace engine;

namespace {

std::string Svg(int w, int h, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">" + body + "</svg>";
}

std::shared_ptr<Sprite> SpriteOf(const std::string& svg, float ppu) {
    return Sprite::Create(Texture::FromSvg(svg, "bench"), {}, {0.5f, 0.5f}, ppu);
}

// A block of terrain like the generator's: a band under (or along) a hilly line of 41 points.
void AddGround(float x0, float width, float thickness, float lift, const std::shared_ptr<Material>& material, int order) {
    const int n = 41;
    std::vector<Vector3> vs(2 * n);
    std::vector<Vector2> uv(2 * n);
    for (int i = 0; i < n; ++i) {
        float x = width * float(i) / float(n - 1);
        float y = lift + 1.5f * std::sin((x0 + x) * 0.35f) - 3;
        vs[size_t(i)] = {x, y, 0};
        vs[size_t(2 * n - 1 - i)] = {x, y - thickness, 0};
        uv[size_t(i)] = {(x0 + x) / 4, y / 4};
        uv[size_t(2 * n - 1 - i)] = {(x0 + x) / 4, (y - thickness) / 4};
    }
    std::vector<int> tris;
    for (int i = n - 2; i >= 0; --i) tris.insert(tris.end(), {2 * n - 2 - i, 2 * n - 1 - i, i, i + 1, 2 * n - 2 - i, i});
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vs);
    mesh->SetUVs(uv);
    mesh->SetTriangles(tris);
    auto* go = GameObject::Create("Ground");
    go->transform().SetPosition({x0, 0, 1});
    go->AddComponent<MeshFilter>()->mesh = mesh;
    auto* r = go->AddComponent<MeshRenderer>();
    r->material = material;
    r->sortingOrder = order;
}

struct Scene {
    Camera* camera;
    std::vector<Transform*> wheels;
};

void AddTerrain() {
    auto ground = Material::Create(Texture::FromSvg(
        Svg(128, 128, "<rect width='128' height='128' fill='#8a5a2b'/><circle cx='30' cy='40' r='14' fill='#6e4620'/>"
                      "<circle cx='90' cy='96' r='18' fill='#a06a36'/>"), "ground"));
    ground->pixelsPerUnit = 32;
    auto grass = Material::Create(Texture::FromSvg(
        Svg(128, 128, "<rect width='128' height='128' fill='#4caf50'/><rect y='60' width='128' height='8' fill='#388e3c'/>"), "grass"));
    grass->pixelsPerUnit = 32;
    for (int b = 0; b < 3; ++b) {
        AddGround(-12 + 8.5f * float(b), 8.5f, 5, 0, ground, 0);
        AddGround(-12 + 8.5f * float(b), 8.5f, 0.6f, 0.3f, grass, 1);
    }
}

void AddRoads() {
    auto road = Material::Create(Texture::FromSvg(
        Svg(256, 64, "<rect width='256' height='64' fill='#5d4037'/><rect y='8' width='256' height='10' fill='#8d6e63'/>"
                     "<rect x='0' y='30' width='60' height='6' fill='#ffeb3b'/><rect x='128' y='30' width='60' height='6' fill='#ffeb3b'/>"), "road"));
    for (int l = 0; l < 10; ++l) {
        auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
        line->material = road;
        line->widthMultiplier = 0.5f;
        std::vector<Vector3> pts;
        for (int i = 0; i < 151; ++i) {
            float x = -11 + 22 * float(i) / 150.0f;
            pts.push_back({x, -4 + 0.8f * float(l) + 0.6f * std::sin(x * 0.9f + float(l)), -3});
        }
        line->SetPositions(std::move(pts));
        line->sortingOrder = 2;
    }
}

std::vector<Transform*> AddCar() {
    std::vector<Transform*> wheels;
    auto body = SpriteOf(Svg(200, 80, "<rect x='4' y='20' width='192' height='56' rx='16' fill='#e53935'/>"
                                      "<rect x='60' y='2' width='80' height='30' rx='8' fill='#90caf9'/>"), 100);
    auto wheel = SpriteOf(Svg(64, 64, "<circle cx='32' cy='32' r='30' fill='#212121'/><circle cx='32' cy='32' r='12' fill='#9e9e9e'/>"
                                      "<rect x='30' y='4' width='4' height='24' fill='#9e9e9e'/>"), 100);
    auto head = SpriteOf(Svg(40, 40, "<circle cx='20' cy='20' r='18' fill='#ffcc80'/>"), 100);
    auto torso = SpriteOf(Svg(30, 50, "<rect width='30' height='50' rx='8' fill='#1e88e5'/>"), 100);
    auto* car = GameObject::Create("Car");
    car->transform().SetPosition({-2, 1, 0});
    auto addPart = [&](const char* name, std::shared_ptr<Sprite> sprite, Vector3 at, int order) {
        auto* go = GameObject::Create(name);
        go->transform().SetParent(&car->transform());
        go->transform().SetLocalPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = std::move(sprite);
        r->sortingOrder = order;
        r->colorShift = {true, 40, 1, 1};
        return go;
    };
    addPart("Torso", torso, {0, 0.5f, 0}, 4);
    addPart("Head", head, {0, 0.9f, 0}, 5);
    addPart("Body", body, {0, 0, 0}, 6);
    wheels.push_back(&addPart("Front", wheel, {0.7f, -0.4f, 0}, 7)->transform());
    wheels.push_back(&addPart("Back", wheel, {-0.7f, -0.4f, 0}, 7)->transform());
    return wheels;
}

void AddPickups() {
    auto coin = SpriteOf(Svg(48, 48, "<circle cx='24' cy='24' r='22' fill='#fbc02d'/><circle cx='24' cy='24' r='14' fill='#ffeb3b'/>"), 80);
    for (int i = 0; i < 30; ++i) {
        auto* go = GameObject::Create("Coin");
        go->transform().SetPosition({-10 + 0.7f * float(i), 2.5f + std::sin(float(i)) * 1.5f, 0});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = coin;
        r->sortingOrder = 3;
    }
}

Scene Build() {
    Scene scene;
    auto* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    scene.camera = cam->AddComponent<Camera>();
    scene.camera->orthographicSize = 7;
    AddTerrain();
    AddRoads();
    scene.wheels = AddCar();
    AddPickups();
    return scene;
}

// Arg 0: the software renderer off screen. Arg 1: a window with the default renderer (run under a display,
// e.g. xvfb-run; skipped without one).
void BM_RenderFrame(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    if (!windowed) setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (windowed && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display for a window");
        return;
    }
    Engine engine;
    DisplayOptions options;
    options.headless = !windowed;
    options.vsync = false;
    options.audio = false;
    options.width = 1280;
    options.height = 720;
    auto display = Display::Open(options);
    if (!display) {
        state.SkipWithError("the display did not open");
        return;
    }
    display->Attach(engine);
    Scene scene = Build();
    engine.Frame(1.0 / 60);  // first frame rasterises and uploads the textures
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        scene.camera->transform().SetPosition({0.5f * std::sin(t), 0.2f * std::sin(t * 0.7f), -10});
        for (Transform* w : scene.wheels) w->SetLocalRotation(-360 * t);
        engine.Frame(1.0 / 60);
        display->Present();
    }
    const RenderStats& stats = RenderModule::Get().stats();
    state.counters["batches"] = stats.batches;
    state.counters["triangles"] = stats.triangles;
    display->Detach();
}
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
