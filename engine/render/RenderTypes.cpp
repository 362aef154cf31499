// Serialised fields of the render components and their registration for documents.
#include "engine/assets/ComponentTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParallaxLayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RainEffect.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// Gives the strings for textureMode, which is added below with enumNames set. A value added to
// LineTextureMode needs its own row here to have a name.
template <> struct EnumNames<LineTextureMode> {
    static constexpr std::pair<LineTextureMode, const char*> entries[] = {{LineTextureMode::Stretch, "Stretch"},
                                                                          {LineTextureMode::Tile, "Tile"}};
};

// ColorShift is not registered as a component below; its table describes the value SpriteRenderer
// holds in its colorShift field.
void ColorShift::Fields(FieldTable<ColorShift>& t) {
    t.Add("enabled", &ColorShift::enabled).Add("hue", &ColorShift::hue).Add("saturation", &ColorShift::saturation)
        .Add("brightness", &ColorShift::brightness).Add("tint", &ColorShift::tint);
}

// The part shared by the drawn components: those that call Inherit<Renderer>() take these two
// fields from here, so a field added here reaches them too. The visible flag and the registration
// number are left out, as they are set while the game runs.
void Renderer::Fields(FieldTable<Renderer>& t) {
    t.Add("sortingLayer", &Renderer::sortingLayer).Add("sortingOrder", &Renderer::sortingOrder);
}

void Camera::Fields(FieldTable<Camera>& t) {
    t.Add("orthographicSize", &Camera::orthographicSize).Add("backgroundColor", &Camera::backgroundColor)
        .Add("clearBackground", &Camera::clearBackground).Add("depth", &Camera::depth)
        .Add("cullingMask", &Camera::cullingMask);
}

void SpriteRenderer::Fields(FieldTable<SpriteRenderer>& t) {
    t.Inherit<Renderer>().Add("sprite", &SpriteRenderer::sprite).Add("color", &SpriteRenderer::color)
        .Add("flipX", &SpriteRenderer::flipX).Add("flipY", &SpriteRenderer::flipY)
        .Add("colorShift", &SpriteRenderer::colorShift);
}

void LineRenderer::Fields(FieldTable<LineRenderer>& t) {
    // The points go through positions() and SetPositions() instead of a member pointer. The
    // reading lambda names no return type, so it hands back a vector by value, not a reference
    // into the renderer; the writing one owns its argument and can move it on.
    t.Inherit<Renderer>().Add("material", &LineRenderer::material).Add("widthMultiplier", &LineRenderer::widthMultiplier)
        .Add("color", &LineRenderer::color).Add("useWorldSpace", &LineRenderer::useWorldSpace)
        .Add("textureMode", &LineRenderer::textureMode, {.enumNames = true}).Add("tileLength", &LineRenderer::tileLength)
        .AddProperty<std::vector<Vector3>>(
            "positions", [](const LineRenderer& l) { return l.positions(); },
            [](LineRenderer& l, std::vector<Vector3> p) { l.SetPositions(std::move(p)); });
}

void MeshFilter::Fields(FieldTable<MeshFilter>&) {}  // meshes are built by code

void MeshRenderer::Fields(FieldTable<MeshRenderer>& t) {
    t.Inherit<Renderer>().Add("material", &MeshRenderer::material).Add("color", &MeshRenderer::color);
}

// Two other tables are drawn in around the sprite: the sorting fields and those of
// ParticleSettings, so a setting added to that table needs no change here.
void ParticleSystem::Fields(FieldTable<ParticleSystem>& t) {
    t.Inherit<Renderer>().Add("sprite", &ParticleSystem::sprite).Inherit<ParticleSettings>();
}

void ParallaxLayer::Fields(FieldTable<ParallaxLayer>& t) {
    t.Add("target", &ParallaxLayer::target).Add("followFactor", &ParallaxLayer::followFactor)
        .Add("repeatWidth", &ParallaxLayer::repeatWidth);
}

void RainEffect::Fields(FieldTable<RainEffect>& t) {
    t.Inherit<Renderer>().Add("intensity", &RainEffect::intensity).Add("maxDrops", &RainEffect::maxDrops)
        .Add("fallSpeed", &RainEffect::fallSpeed).Add("dropLength", &RainEffect::dropLength)
        .Add("dropWidth", &RainEffect::dropWidth).Add("wind", &RainEffect::wind).Add("color", &RainEffect::color);
}

// Renderer is absent because its pure virtual WorldBounds and Draw make it impossible to create by
// itself. The string is separate from the C++ name, so a class can be renamed while its registered
// name stays the same.
void RegisterRenderTypes() {
    ComponentTypes::Register<Camera>("Camera");
    ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
    ComponentTypes::Register<LineRenderer>("LineRenderer");
    ComponentTypes::Register<MeshFilter>("MeshFilter");
    ComponentTypes::Register<MeshRenderer>("MeshRenderer");
    ComponentTypes::Register<ParticleSystem>("ParticleSystem");
    ComponentTypes::Register<ParallaxLayer>("ParallaxLayer");
    ComponentTypes::Register<RainEffect>("RainEffect");
}

}  // namespace engine
