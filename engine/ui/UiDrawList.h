#pragma once
// What the interface draws in one frame, in draw order: textured (or plain) triangles and text runs, each
// under an optional clip rectangle. Positions are screen pixels with the origin at the bottom left and y
// up; texture coordinates span the sprite itself, (0,0) its bottom left and (1,1) its top right. The
// renderer turns these into device calls; the toolkit never touches the device.
#include "engine/core/Math.h"
#include "engine/json/EnumNames.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Sprite;

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
enum class FontStyle { Normal = 0, Bold, Italic, BoldItalic };

template <> struct EnumNames<TextAnchor> {
    static constexpr std::pair<TextAnchor, const char*> entries[] = {
        {TextAnchor::UpperLeft, "UpperLeft"},     {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},   {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},     {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"}};
};
template <> struct EnumNames<FontStyle> {
    static constexpr std::pair<FontStyle, const char*> entries[] = {
        {FontStyle::Normal, "Normal"}, {FontStyle::Bold, "Bold"}, {FontStyle::Italic, "Italic"},
        {FontStyle::BoldItalic, "BoldItalic"}};
};

struct UiVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

struct UiTextRun {
    std::string text;  // UTF-8
    std::string font;  // a font name or path; empty for the default font
    FontStyle style = FontStyle::Normal;
    float pixelSize = 14;
    Color color;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;              // break lines at the rectangle's width
    bool clipToRect = false;       // drop lines that leave the rectangle vertically
    float lineSpacing = 1;
    Rect rect;                     // screen pixels
};

struct UiDrawCommand {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    std::shared_ptr<const Sprite> sprite;  // null: plain colour
    std::vector<UiVertex> vertices;         // a triangle list
    UiTextRun text;
    std::optional<Rect> clip;               // screen pixels
};

class UiDrawList {
public:
    void SetClip(std::optional<Rect> clip) { currentClip = clip; }
    // Joins the previous command when it has the same sprite and clip: one device call per run.
    void AddTriangles(const std::shared_ptr<const Sprite>& sprite, std::span<const UiVertex> vertices);
    void AddText(UiTextRun run);
    const std::vector<UiDrawCommand>& commands() const { return list; }
    void Clear() {
        list.clear();
        currentClip.reset();
    }

private:
    std::vector<UiDrawCommand> list;
    std::optional<Rect> currentClip;
};

}  // namespace engine
