/*
 * Holds small, independent scene components: a sky tint, a pickup that fades when touched, a ball
 * kept turning, a one-time easter egg and a watcher of visible pieces. They share no state with
 * each other. The pickup and the egg start a routine from a trigger touch and first shut out
 * further touches; the watcher starts its routine once and polls from then on. What the egg has to
 * remember is kept in the common data.
 */
#include "game/level/SceneDressing.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/popups/PopUpManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/core/settings/VelmoraPrefabConstants.h"

namespace velmora {
namespace {

constexpr const char* kEarthTints[] = {"FFFFFFFF", "B6B0FFFF", "777683FF", "8BF5FFFF", "C7EE89FF", "FFE3C9FF", "FFC9C9FF"};

std::shared_ptr<CommonData> Common() {
    return DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CommonData>() : nullptr;
}

}  // namespace

void BackgroundColorController::Fields(engine::FieldTable<BackgroundColorController>& t) {
    t.Add("bgSprite", &BackgroundColorController::bgSprite);
}

void BackgroundColorController::Awake() { FillColors(); }

// The map's background asks before this object wakes: the palette is filled on the first call either way.
void BackgroundColorController::FillColors() {
    if (!colorList.empty()) return;
    for (const char* hex : kEarthTints) colorList.push_back(CorvaneUtilities::HexToColor(hex));
}

void BackgroundColorController::ChangeBackgroundColor() {
    // The palette must be filled before the draw below, which needs at least one entry.
    FillColors();
    if (!bgSprite) bgSprite = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* sprite = bgSprite.Get();
    // Only the Earth map is tinted; on other maps the sprite keeps the tint it has.
    if (!sprite || !GameManager::IsManagerActive() || GameManager::Instance()->mapType != MapType::Earth) return;
    // Drawn from a copy of the shared generator: the tint follows the run's seed, yet takes no number from
    // the sequence every seeded drive and stored replay is made of.
    // The tint is baked into the sky's picture, which stays a plain copy each frame.
    engine::RandomGenerator peek = engine::Random::Global();
    sprite->colorShift.tint = colorList[size_t(peek.Range(0, int(colorList.size())))];
}

void Collectable::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    // Switched off at once, so that a second touch during the fade cannot start another routine.
    if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
    StartRoutine(FadeOut());
}

engine::Routine Collectable::FadeOut() {
    engine::Ref<engine::SpriteRenderer> sprite(GetComponent<engine::SpriteRenderer>());
    // The sprite is fetched again each frame because it may go away while the routine waits. The
    // loop then ends and the object is destroyed all the same.
    while (engine::SpriteRenderer* shown = sprite.Get()) {
        // Scaled by the frame time, so the fade lasts equally long at any frame rate.
        shown->color.a -= kFadePerSecond * engine::Time::deltaTime();
        if (shown->color.a <= 0) break;
        co_await engine::Wait::NextFrame();
    }
    engine::Destroy(gameObject());
}

void BallController::Fields(engine::FieldTable<BallController>& t) { t.Add("torque", &BallController::torque); }

void BallController::Start() { body = GetComponent<engine::Rigidbody2D>(); }

void BallController::Update() {
    if (engine::Rigidbody2D* rolling = body.Get()) rolling->AddTorque(torque);
}

void EasterEggTrigger::Start() {
    // An egg found in an earlier session starts as triggered and ignores the car.
    if (auto common = Common()) isTriggered = common->isEasterEggTriggered;
}

void EasterEggTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isTriggered || !other.gameObject()->CompareTag(VelmoraConstants::TAG_CAR)) return;
    // Set here and not in Reveal, whose stored flag follows a second later; touches in between
    // would otherwise start more reveals.
    isTriggered = true;
    StartRoutine(Reveal());
}

engine::Routine EasterEggTrigger::Reveal() {
    co_await engine::Wait::Seconds(1);
    if (auto common = Common()) common->isEasterEggTriggered = true;
    // Saved before the pop-up opens, so the find is already stored if the player quits while it is
    // showing.
    if (DataManager::IsManagerActive()) DataManager::Instance()->SaveImmediate();
    PopUpManager::Instance()->CreatePopUp(VelmoraPrefabConstants::POPUP_EASTER_EGG);
}

void VisibilityChecker::Fields(engine::FieldTable<VisibilityChecker>& t) { t.Add("itemId", &VisibilityChecker::itemId); }

void VisibilityChecker::Start() {
    // The children are gathered once; pieces added later are not watched, and with none at the
    // start no routine runs.
    for (VisibilityUI* child : GetComponentsInChildren<VisibilityUI>(true)) childList.push_back(child);
    if (!childList.empty()) StartRoutine(Watch());
}

engine::Routine VisibilityChecker::Watch() {
    while (true) {
        bool any = false;
        for (auto& child : childList)
            if (VisibilityUI* piece = child.Get(); piece && piece->isVisible) any = true;
        isVisible = any;
        // isVisible is refreshed only once per period, so readers may see a value up to
        // kCheckPeriod seconds old.
        co_await engine::Wait::Seconds(kCheckPeriod);
    }
}

}  // namespace velmora
