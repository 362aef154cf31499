/*
 * Builds one fixed scene and checks a frame drawn from it. BuildTestScene creates the camera,
 * sprites, line, mesh and text layer; the caller then steps the engine, reads the pixels back and
 * hands them to ExpectTestScene. The probes there are world positions turned into pixels by PX and
 * PY, so they depend on the positions, sizes and camera set while building. Moving something in
 * one function means updating the other.
 */
#include "tests/engine/render/TestScene.h"

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace velmora_test {
namespace {
// Background is the camera's 0.1 grey in bytes: 0.1 * 255 = 25.5, rounded to 26.
constexpr Rgb Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, Yellow{255, 255, 0}, Background{26, 26, 26};

// Returns the renderer so that the caller can go on to adjust its paint or scale.
SpriteRenderer* AddSprite(const char* name, std::shared_ptr<Sprite> sprite, Vector3 at, int order) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    return r;
}
}  // namespace

Rgb At(const Bitmap& image, int x, int y) {
    const uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2]};
}

void ExpectColor(const Bitmap& image, int x, int y, Rgb want, const char* what) {
    Rgb got = At(image, x, y);
    // Each channel may be off by up to 7, which absorbs rounding yet keeps the scene's colours
    // well apart.
    EXPECT_TRUE(std::abs(got.r - want.r) < 8 && std::abs(got.g - want.g) < 8 && std::abs(got.b - want.b) < 8)
        << what << " at (" << x << ", " << y << "): got " << got.r << "," << got.g << "," << got.b;
}

void BuildTestScene(const std::filesystem::path& dataDir) {
    Resources::SetRoot(dataDir);
    auto* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    // Half the visible height: 2.4 units over 240 pixels gives the 100 pixels per unit that PX and
    // PY are written for.
    camera->orthographicSize = 1.2f;
    camera->backgroundColor = {0.1f, 0.1f, 0.1f, 1};

    auto square = Resources::Load<Sprite>("square");
    AddSprite("Red", square, {-1, 0.6f, 0}, 0);
    // Same place as the red sprite but a higher sorting order, and scaled to half, so the middle
    // shows green while the red corner stays uncovered.
    auto* green = AddSprite("Green", Resources::Load<Sprite>("green"), {-1, 0.6f, 0}, 1);
    // A failed load leaves the sprite null; building goes on, and the colour checks report what is
    // missing.
    if (green->sprite) green->sprite->pixelsPerUnit = 8;
    green->gameObject()->transform().SetLocalScale({0.5f, 0.5f, 1});
    AddSprite("Painted", square, {0.2f, 0.6f, 0}, 0)->SetColorShift(120, 1, 1);

    auto tile = Resources::Load<Material>("tile");
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->material = tile;
    line->widthMultiplier = 0.4f;
    // The band covers y from -0.4 to 0. Its 2:1 texture at width 0.4 makes tiles 0.8 long, so a
    // length of 3 holds three whole tiles and three quarters of a fourth.
    line->SetPositions({{-1.5f, -0.2f, -3}, {0, -0.2f, -3}, {1.5f, -0.2f, -3}});

    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1.5f, -0.5f}, {1.5f, -0.5f}, {1.5f, -1.1f}, {-1.5f, -1.1f}});
    // u reaches 3 over a width of 3 units, so each repeat is one unit wide.
    mesh->SetUVs({{0, 1}, {3, 1}, {3, 0}, {0, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    auto* ground = GameObject::Create("Ground");
    ground->AddComponent<MeshFilter>()->mesh = mesh;
    ground->AddComponent<MeshRenderer>()->material = tile;

    RenderModule::Get().AddScreenLayer(0, [](Painter& p) {
        TextSettings settings;
        settings.fontSize = 20;
        settings.wrap = false;
        // The box is in screen pixels with y counted from the bottom: 200 to 235 up is row 5 to 40
        // down, the box ExpectTestScene looks in. The string mixes Latin, Turkish and Cyrillic
        // letters.
        if (auto font = Font::Default()) p.DrawText(*font, "Ağ Жж", settings, {240, 200, 75, 35});
    });
}

void ExpectTestScene(const Bitmap& frame) {
    // A wrong size ends the checks here, before pixels are read at places the frame may not have.
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 240);
    ExpectColor(frame, 5, 5, Background, "background");
    ExpectColor(frame, PX(-1.4f), PY(1.0f), Red, "red sprite corner");
    ExpectColor(frame, PX(-1), PY(0.6f), Green, "PNG sprite drawn above (sorting order)");
    ExpectColor(frame, PX(0.2f), PY(0.6f), Green, "red sprite painted with a 120 degree hue shift");

    // The line's texture (blue | yellow, 2:1) repeats every 0.8 units along it instead of stretching.
    ExpectColor(frame, PX(-1.3f), PY(-0.2f), Blue, "line, first tile, left half");
    // The first tile runs from -1.5 to -0.7 and turns yellow at -1.1. Stretched over the whole
    // line, the texture would still be blue here.
    ExpectColor(frame, PX(-0.9f), PY(-0.2f), Yellow, "line, first tile, right half");
    ExpectColor(frame, PX(-0.1f), PY(-0.2f), Yellow, "line, second tile, right half");
    // The fourth tile starts at 0.9 and turns yellow at 1.3; the line ends at 1.5, before the tile
    // does.
    ExpectColor(frame, PX(1.45f), PY(-0.2f), Yellow, "line, last (partial) tile");
    ExpectColor(frame, PX(0), PY(-0.45f), Background, "beside the line");

    // The mesh's u runs 0..3 across it: three repeats cut at tile edges.
    ExpectColor(frame, PX(-1.25f), PY(-0.8f), Blue, "mesh, tile 1 left");
    ExpectColor(frame, PX(-0.75f), PY(-0.8f), Yellow, "mesh, tile 1 right");
    ExpectColor(frame, PX(0.75f), PY(-0.8f), Blue, "mesh, tile 3 left");
    ExpectColor(frame, PX(1.25f), PY(-0.8f), Yellow, "mesh, tile 3 right");

    int lit = 0, stray = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 236; x < 320; ++x) {
            Rgb c = At(frame, x, y);
            bool bright = c.r > 128 && c.g > 128 && c.b > 128;
            // Scanning starts a little left of the box and goes on below it, so glyphs that spill
            // over are counted as stray.
            bool inBox = x >= 240 && x < 315 && y >= 5 && y < 40;
            (inBox ? lit : stray) += bright ? 1 : 0;
        }
    EXPECT_GT(lit, 60) << "text glyphs drawn in their box";
    EXPECT_EQ(stray, 0);
}

}  // namespace velmora_test
