/*
 * Checks colour shifts on bitmaps, particle bursts and emission, parallax scrolling and rain. The
 * colour tests call ApplyColorShift and Key directly. The Effects tests create game objects on a
 * running engine, set public fields, then advance time with Step or StepSeconds and read the
 * result. Settings are made before the first step, because components that play by themselves
 * begin there. Expected numbers follow from the rates, lifetimes and distances set in the same
 * test.
 */
#include "engine/render/Camera.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ParallaxLayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RainEffect.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

TEST(ColorShift, HueSaturationAndBrightnessChangePixels) {
    struct Case {
        ColorShift shift;
        Color in, out;
    } cases[] = {
        {{true, 120, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}},
        {{true, -120, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}},
        {{true, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}},
        {{true, 0, 1, 0.5f}, {1, 0, 0, 0.5f}, {0.5f, 0, 0, 0.5f}},
        {{false, 120, 1, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}},
        {{false, 0, 1, 1, {0.5f, 1, 0.25f, 1}}, {1, 1, 1, 1}, {0.5f, 1, 0.25f, 1}},  // a tint multiplies
        {{true, 120, 1, 1, {0.5f, 0.5f, 0.5f, 1}}, {1, 0, 0, 1}, {0, 0.5f, 0, 1}},   // after the shift
    };
    for (const Case& c : cases) {
        // Two pixels are filled and the second is read, so a shift that stopped after the first
        // pixel would fail.
        Bitmap image(2, 1);
        image.Fill(c.in);
        ApplyColorShift(image, c.shift);
        Color got = image.PixelColor(1, 0);
        // The tolerance covers storage in bytes: 0.5 becomes 127/255 or 128/255, 0.498 or 0.502.
        EXPECT_NEAR(got.r, c.out.r, 0.01f);
        EXPECT_NEAR(got.g, c.out.g, 0.01f);
        EXPECT_NEAR(got.b, c.out.b, 0.01f);
        EXPECT_NEAR(got.a, c.out.a, 0.01f);
    }
}

TEST(ColorShift, EqualPaintsShareACacheKey) {
    // Key 0 stands for an unchanged picture, even with the shift enabled: no hue turn, saturation
    // 1, brightness 1.
    EXPECT_EQ((ColorShift{true, 0, 1, 1}).Key(), 0u);
    EXPECT_EQ((ColorShift{true, 360, 1, 1}).Key(), 0u);
    // Hue counts modulo a whole turn, 390 - 360 = 30, so both paints can share one cached result.
    EXPECT_EQ((ColorShift{true, 30, 0.8f, 1.1f}).Key(), (ColorShift{true, 390, 0.8f, 1.1f}).Key());
    EXPECT_NE((ColorShift{true, 30, 0.8f, 1.1f}).Key(), (ColorShift{true, 30, 0.9f, 1.1f}).Key());
    const ColorShift tinted{false, 0, 1, 1, {0.7f, 0.7f, 1, 1}};
    EXPECT_NE(tinted.Key(), 0u) << "a tint alone is a paint";
    EXPECT_EQ(tinted.Key(), (ColorShift{false, 90, 2, 1, {0.7f, 0.7f, 1, 1}}).Key()) << "a disabled shift adds nothing";
    EXPECT_NE(tinted.Key(), (ColorShift{false, 0, 1, 1, {0.7f, 0.8f, 1, 1}}).Key());
}

class Effects : public velmora_test::EngineTest {};

// From Play on: 6 particles at 0 s and 4 more at 0.25 s make 10 at 0.3 s. At 0.55 s the first 6
// have expired and emission has ended; the other 4 last until 0.75 s, so none remain at 0.85 s.
TEST_F(Effects, ParticlesBurstLiveTheirLifetimeAndStop) {
    auto* ps = GameObject::Create("Stars")->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->emissionRate = 0;
    ps->duration = 0.5f;
    ps->bursts = {{0, 6}, {0.25f, 4}};
    ps->startLifetime = {0.5f, 0.5f};
    Step();
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    // No step lies between Play and this check: the burst at time zero is emitted by Play itself.
    EXPECT_EQ(ps->particleCount(), 6);
    StepSeconds(0.3);
    EXPECT_EQ(ps->particleCount(), 10);
    StepSeconds(0.25);  // the first burst has lived its half second
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_FALSE(ps->isPlaying());
    StepSeconds(0.3);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();  // pooled reuse restarts it
    EXPECT_EQ(ps->particleCount(), 6);
}

// Particles live 0.2 s in a 0.5 s cycle, so the system is empty at 0.4 s while still playing. At
// 0.55 s the second cycle is 0.05 s old and has fired its own burst.
TEST_F(Effects, ALoopingBurstGoesOffEveryCycle) {
    auto* ps = GameObject::Create("Fireworks")->AddComponent<ParticleSystem>();
    ps->emissionRate = 0;
    ps->loop = true;
    ps->duration = 0.5f;
    ps->bursts = {{0, 3}};
    ps->startLifetime = {0.2f, 0.2f};
    Step();  // starts playing: the first burst
    EXPECT_EQ(ps->particleCount(), 3);
    StepSeconds(0.4);
    EXPECT_EQ(ps->particleCount(), 0);
    StepSeconds(0.15);  // into the second cycle
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(Effects, EmissionRateOverTimeAndMaxParticles) {
    auto* ps = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    ps->emissionRate = 30;
    ps->loop = true;
    // A lifetime longer than the test keeps particles from expiring, so the count shows emission
    // and the cap alone: 30 after one second, then 45 instead of 60.
    ps->startLifetime = {10, 10};
    ps->maxParticles = 45;
    Step();  // starts playing
    StepSeconds(1);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    StepSeconds(1);
    EXPECT_EQ(ps->particleCount(), 45);
    // Passing true also removes the living particles at once, without waiting for a step.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Effects, ParallaxLayerFollowsItsTargetByAFraction) {
    auto* car = GameObject::Create("Car");
    car->transform().SetPosition({2, 1, 0});
    auto* layer = GameObject::Create("Hills")->AddComponent<ParallaxLayer>();
    layer->transform().SetPosition({0, 0, 5});
    layer->followFactor = {0.5f, 0.25f};
    // SetTarget fixes the point that movement is measured from, so it comes after the car's first
    // position and before its second. The car moves by (10, 4), and the factors 0.5 and 0.25 turn
    // that into (5, 1); z is untouched.
    layer->SetTarget(car);
    car->transform().SetPosition({12, 5, 0});
    Step();
    Vector3 p = layer->transform().position();
    EXPECT_NEAR(p.x, 5, 1e-4f);
    EXPECT_NEAR(p.y, 1, 1e-4f);
    EXPECT_NEAR(p.z, 5, 1e-4f);
}

TEST_F(Effects, RepeatingLayerStaysAroundTheCamera) {
    auto* cam = GameObject::Create("Camera");
    cam->AddComponent<Camera>();
    auto* car = GameObject::Create("Car");
    auto* layer = GameObject::Create("Far")->AddComponent<ParallaxLayer>();
    // With zero factors the layer ignores the car, leaving repetition as the one thing that moves
    // it. The camera is at x = 95, and the nearest multiple of the width 20 is 100, 5 units away,
    // against 15 for 80.
    layer->followFactor = {0, 0};
    layer->repeatWidth = 20;
    layer->SetTarget(car);
    cam->transform().SetPosition({95, 0, -10});
    car->transform().SetPosition({95, 0, 0});
    Step();
    EXPECT_NEAR(layer->transform().position().x, 100, 1e-4f);
}

// Visibility is kept for renderers someone listens to (this test has no device to draw with).
struct VisibilityWatch : Component, VisibilityListener {
    void OnBecameVisible() override {}
    void OnBecameInvisible() override {}
};

TEST_F(Effects, RainDropsFollowIntensity) {
    auto* rain = GameObject::Create("Rain")->AddComponent<RainEffect>();
    rain->gameObject()->AddComponent<VisibilityWatch>();
    GameObject::Create("Camera")->AddComponent<Camera>();
    // Intensity is clamped to 1, and the drop count follows in the same call, before a step.
    rain->SetIntensity(1.7f);
    EXPECT_FLOAT_EQ(rain->intensity, 1);
    EXPECT_EQ(rain->activeDrops(), rain->maxDrops);
    rain->SetIntensity(0.5f);
    EXPECT_EQ(rain->activeDrops(), rain->maxDrops / 2);
    rain->SetIntensity(0);
    // Visibility, unlike the drop count, is worked out during a step, so one is taken after each
    // change.
    Step();
    EXPECT_FALSE(rain->isVisible());
    rain->SetIntensity(0.4f);
    Step();
    EXPECT_TRUE(rain->isVisible());
}

}  // namespace
