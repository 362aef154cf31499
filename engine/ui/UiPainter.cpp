/*
 * Replays a draw list on the renderer's painter in list order. PaintDrawList keeps the painter's
 * clip matched to each command, then passes it to PaintTriangles or PaintText. Text uses the same
 * FontForRun as the measuring code, so a fitted size is drawn with the font it was measured with.
 */
#include "engine/ui/UiPainter.h"

#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

// PaintText casts between these enums by number, so their values must stay in the same order.
static_assert(int(TextAnchor::LowerRight) == int(TextAlignment::LowerRight) &&
              int(TextAnchor::MiddleCenter) == int(TextAlignment::MiddleCenter));

namespace {

// Device pixels per sprite pixel, the largest over the triangles: vector art is rasterised that finely.
float RasterScale(const UiDrawCommand& command, const Sprite& sprite, float painterScale) {
    // An edge spanning 50 sprite pixels, drawn 100 long at painter scale 2, gives 100 * 2 / 50 =
    // 4.
    float best = 0;
    const auto& v = command.vertices;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        // In a triangle list, vertex 2 and vertex 3 belong to different triangles, so that pair is
        // no edge.
        if (i % 3 == 2) continue;  // edges within one triangle only
        Vector2 uv = v[i + 1].uv - v[i].uv;
        float texels = Vector2{uv.x * sprite.rect.width, uv.y * sprite.rect.height}.Magnitude();
        // Edges with almost no texture length are passed over, which also avoids dividing by zero.
        if (texels > 1e-3f) best = std::max(best, (v[i + 1].position - v[i].position).Magnitude() * painterScale / texels);
    }
    return best > 0 ? best : 1;
}

void PaintTriangles(Painter& painter, const UiDrawCommand& command) {
    const Sprite* sprite = command.sprite.get();
    Rect uvRect = sprite ? sprite->UV() : Rect{0, 0, 1, 1};
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(command.vertices.size());
    for (const UiVertex& v : command.vertices) {
        // Draw-list texture space has y up; the texture's has its origin at the top.
        Vector2 uv{uvRect.x + v.uv.x * uvRect.width, uvRect.y + (1 - v.uv.y) * uvRect.height};
        // Taken before the push, so it is the index of the vertex added next: 0, 1, 2 and so on.
        indices.push_back(int(vertices.size()));
        vertices.push_back({v.position, Color32::From(v.color), uv});
    }
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    float raster = sprite ? RasterScale(command, *sprite, painter.Scale()) : 1;
    painter.Triangles(texture, raster, nullptr, vertices, indices);
}

void PaintText(Painter& painter, const UiTextRun& run) {
    std::shared_ptr<Font> font = FontForRun(run);
    if (!font) return;
    TextSettings settings;
    settings.fontSize = run.pixelSize;
    settings.color = run.color;
    settings.alignment = TextAlignment(int(run.alignment));
    settings.wrap = run.wrap;
    settings.lineSpacing = run.lineSpacing;
    if (run.clipToRect) painter.PushClip(run.rect);
    painter.DrawText(*font, run.text, settings, run.rect);
    if (run.clipToRect) painter.PopClip();
}

}  // namespace

void PaintDrawList(Painter& painter, const UiDrawList& list) {
    std::optional<Rect> active;
    for (const UiDrawCommand& command : list.commands()) {
        if (command.clip != active) {
            // The old clip is popped before the new one is pushed, so clips replace each other and
            // at most one from this loop is active.
            if (active) painter.PopClip();
            if (command.clip) painter.PushClip(*command.clip);
            active = command.clip;
        }
        if (command.kind == UiDrawCommand::Kind::Triangles) PaintTriangles(painter, command);
        else PaintText(painter, command.text);
    }
    // Leaves the painter's clip stack as it was found.
    if (active) painter.PopClip();
}

}  // namespace engine
