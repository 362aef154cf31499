/*
 * Fills a fixed palette on construction and gives the background sprite a random entry each time
 * ChangeBackgroundColor is called on the Earth map.
 */
#include "game/endless/BackgroundColorController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/json/FieldTable.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/GameManager.h"

namespace velmora {

void BackgroundColorController::Fields(engine::FieldTable<BackgroundColorController>& t) {
    t.Add("bgSprite", &BackgroundColorController::bgSprite);
}

BackgroundColorController::BackgroundColorController() {
    for (const char* hex : {"FFFFFFFF", "B6B0FFFF", "777683FF", "8BF5FFFF", "C7EE89FF", "FFE3C9FF", "FFC9C9FF"})
        colorList.push_back(CorvaneUtilities::HexToColor(hex));
}

void BackgroundColorController::ChangeBackgroundColor() {
    // The sprite found on the object is kept in bgSprite, so later calls skip the search.
    if (!bgSprite) bgSprite = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* sprite = bgSprite.Get();
    // The manager is tested before Instance is used, as mapType is read through it.
    if (!sprite || colorList.empty() || !GameManager::IsManagerActive() || GameManager::Instance()->mapType != MapType::Earth) return;
    // Relies on Range leaving out its upper bound, which is one past the last index. The same
    // colour may come up twice running.
    sprite->color = colorList[size_t(engine::Random::Range(0, int(colorList.size())))];
}

}  // namespace velmora
