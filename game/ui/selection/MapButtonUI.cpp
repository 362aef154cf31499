/*
 * Runs one map page, from reading its state to playing or buying the map. Start hooks up the tap,
 * then ReadState gathers the map's settings, lock and best distance into fields, and RefreshInfo
 * draws from those fields alone, so it has to come after any change to them. A tap goes through
 * MapSelected, which plays an unlocked map or tries to pay for a locked one with coins.
 */
#include "game/ui/selection/MapButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/json/EnumNames.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/GameManager.h"
#include "game/core/data/CommonData.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/ScoreData.h"
#include "game/core/localization/LocalizationConstants.h"
#include "game/core/localization/LocalizedUI.h"
#include "game/core/logging/LogManager.h"
#include "game/core/settings/VelmoraConstants.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/FreeShop.h"
#include "game/level/ScoreManager.h"
#include "game/economy/AchievementManager.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace velmora {

namespace {

std::shared_ptr<CommonData> Common() {
    return DataManager::IsManagerActive() ? DataManager::Instance()->GetData<CommonData>() : nullptr;
}

// Serves as the tail of the title's localization key. The lambda takes unsigned char because
// tolower is undefined for negative values, and a type with no name gives an empty tail.
std::string LowerName(MapType mapType) {
    std::string name(engine::EnumToName(mapType).value_or(""));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

}  // namespace

void MapButtonUI::Fields(engine::FieldTable<MapButtonUI>& t) {
    t.Add("title", &MapButtonUI::title)
        .Add("gravity", &MapButtonUI::gravity)
        .Add("price", &MapButtonUI::price)
        .Add("maxDistance", &MapButtonUI::maxDistance)
        .Add("stateList", &MapButtonUI::stateList)
        .Add("mapType", &MapButtonUI::mapType);
}

// A free map passes before the record is looked at. For a priced one, missing player data counts
// as locked.
bool MapButtonUI::IsMapLocked(const MapInfo& info, const CommonData* common) {
    if (info.price <= 0) return false;
    return !common || !common->IsMapUnlocked(info.mapType);
}

// Only the label is chosen here: 1.62 shows as 1.62, while 6 and above shows as 9.81. PlayMap uses
// the figure from the map's settings.
std::string MapButtonUI::GravityText(float gravityValue) {
    if (gravityValue < 6) return fmt::format("{:g}", gravityValue);
    return "9.81";
}

void MapButtonUI::Start() {
    engine::Ref<MapButtonUI> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->MapSelected();
        });
    ReadState();
    RefreshInfo();
}

void MapButtonUI::ReadState() {
    if (const MapInfo* info = GameManager::Instance()->GetMapInfo(mapType)) mapInfo = *info;
    // Set even when no settings were found, and before the lock check, which looks the map up by
    // this field.
    mapInfo.mapType = mapType;
    isLocked = IsMapLocked(mapInfo, Common().get());
    maxDist = ScoreManager::Instance()->GetPlayerScore(mapType).maxDistance;
}

void MapButtonUI::RefreshInfo() {
    // Entry 0 is active while locked and the other entries while unlocked: with isLocked true,
    // entry 1 compares false with true and is switched off.
    for (size_t i = 0; i < stateList.size(); ++i)
        if (stateList[i]) stateList[i]->SetActive((i == 0) == isLocked);
    if (title) title->RefreshText(VelmoraLocalizationConstants::UI_MAPSELECTION_TITLE + LowerName(mapType));
    if (gravity) gravity->RefreshText("", {"Gravity", GravityText(mapInfo.gravity)});
    if (price && mapInfo.price > 0)
        price->RefreshText("", {"Price", CorvaneUtilities::ToFormattedThousands(mapInfo.price)});
    if (maxDistance) {
        // The parent is switched rather than the text, so the whole line disappears until there is
        // a distance to show.
        if (auto* line = maxDistance->transform().parent()) line->gameObject()->SetActive(maxDist > 0);
        // a locked map can have a best too (its levels count on it): the line never shows a bare placeholder
        maxDistance->RefreshText("", {"Score", std::to_string(static_cast<int>(maxDist))});
    }
}

void MapButtonUI::MapSelected() {
    if (isLocked) BuyMap();
    else PlayMap();
}

void MapButtonUI::PlayMap() {
    GameManager::Instance()->SelectMap(mapType);
    // The settings hold gravity as a positive amount; the minus makes it pull down the y axis.
    engine::PhysicsWorld::Get().SetGravity({0, -mapInfo.gravity});
    GameManager::LoadScene(VelmoraConstants::SCENE_GAME);
}

void MapButtonUI::BuyMap() {
    const std::string name(engine::EnumToName(mapType).value_or(""));
    LogManager::LogCustom("UnlockMap_Clicked_" + name);
    InventoryManager* inventory = InventoryManager::Instance();
    auto common = Common();
    // Both checks come before any coin is taken, so a refused purchase changes nothing. Missing
    // player data ends the same way as too few coins, with the free shop.
    if (!common || !inventory->CheckInventoryItem(InventoryItemType::Coin, mapInfo.price)) {
        LogManager::LogCustom("UnlockMap_Failed_" + name);
        OpenFreeShopPopUp();
        return;
    }
    inventory->DecreaseInventoryItem(InventoryItemType::Coin, mapInfo.price);
    // Cleared by hand because RefreshInfo draws from this field and does not read the record
    // again. The purchase does not start the map; that takes another tap.
    isLocked = false;
    common->UnlockMap(mapType);
    RefreshInfo();
    AchievementManager::Report(TaskTypes::UnlockXMaps, 1);
    LogManager::LogCustom("UnlockMap_Successfull_" + name);
}

}  // namespace velmora
