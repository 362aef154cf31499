#pragma once
// Small scene pieces of a drive: the background tint of the Earth map, a pickup that fades away, a ball
// that keeps rolling, the hidden easter egg, and the watch that tells whether a platform is on screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class BackgroundColorController : public engine::Component {
public:
    std::vector<engine::Color> colorList;  // filled when made
    engine::Ref<engine::SpriteRenderer> bgSprite;

    static void Fields(engine::FieldTable<BackgroundColorController>& t);
    void Awake() override;
    void ChangeBackgroundColor();  // Earth only: one colour of the list at random

private:
    void FillColors();
};

// Touched by a body tagged "Player": its collider goes off and its sprite fades out, then it goes.
class Collectable : public engine::Component {
public:
    static constexpr float kFadePerSecond = 5;

    static void Fields(engine::FieldTable<Collectable>&) {}
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine FadeOut();
};

class BallController : public engine::Component {
public:
    float torque = 5;
    engine::Ref<engine::Rigidbody2D> body;

    static void Fields(engine::FieldTable<BallController>& t);
    void Start() override;
    void Update() override;
};

// Fires once per player: a second after the car first touches it, the easter egg pop-up opens.
class EasterEggTrigger : public engine::Component {
public:
    bool isTriggered = false;

    static void Fields(engine::FieldTable<EasterEggTrigger>&) {}
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine Reveal();
};

class VisibilityUI : public engine::Component, public engine::VisibilityListener {
public:
    bool isVisible = true;

    static void Fields(engine::FieldTable<VisibilityUI>&) {}
    void OnBecameVisible() override { isVisible = true; }
    void OnBecameInvisible() override { isVisible = false; }
};

// Visible while one of its VisibilityUI children is, checked five times a second.
class VisibilityChecker : public engine::Component {
public:
    static constexpr float kCheckPeriod = 0.2f;

    bool isVisible = false;
    std::string itemId;
    std::vector<engine::Ref<VisibilityUI>> childList;

    static void Fields(engine::FieldTable<VisibilityChecker>& t);
    void Start() override;

private:
    engine::Routine Watch();
};

}  // namespace velmora
