/*
 * Turns the JSON settings document into a FirebaseSettings object and answers lookups on it. Load
 * fetches the text and hands it to Parse, which checks that it is an object, fills the fields
 * through the table built by Fields, then notes which members the document held. Both report a
 * failure through Failed, so the caller gets a result without settings but with a reason. The
 * lookups scan the loaded lists and return pointers into them, so those pointers last only as long
 * as the object and its lists stay unchanged.
 */
#include "game/core/settings/FirebaseSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "game/core/GameManager.h"

#include <algorithm>

#include <fmt/format.h>

namespace velmora {
namespace {

// Logs before the move, because the text in `reason` can't be relied on after it.
SettingsLoadResult Failed(std::string reason) {
    engine::Log::Error("FirebaseSettings :: {}", reason);
    return {std::nullopt, std::move(reason)};
}

}  // namespace

// The activity check has to come first: Instance() is dereferenced for its mapType only when a
// manager is active, and otherwise the answer is null.
const MapInfo* FirebaseSettings::GetMapInfo() const {
    return GameManager::IsManagerActive() ? GetMapInfo(GameManager::Instance()->mapType) : nullptr;
}

const MapInfo* FirebaseSettings::GetMapInfo(MapType mapType) const {
    for (const MapInfo& map : MapInfoList)
        if (map.mapType == mapType) return &map;
    return nullptr;
}

// Follows the order values, not the positions in the list. With orders 1, 2 and 4, the map after 1
// is 2, but the map after 2 is null because no map has order 3.
const MapInfo* FirebaseSettings::GetNextMapInfo(MapType mapType) const {
    const MapInfo* current = GetMapInfo(mapType);
    if (!current) return nullptr;
    for (const MapInfo& map : MapInfoList)
        if (map.order == current->order + 1) return &map;
    return nullptr;
}

const ABTestParameter* FirebaseSettings::GetABTestParameter(std::string_view key) const {
    for (const ABTestParameter& parameter : ABTestParameters)
        if (parameter.Key == key) return &parameter;
    return nullptr;
}

SettingsLoadResult FirebaseSettings::Load(std::string_view resourcePath) {
    auto asset = engine::Resources::Load<engine::TextAsset>(resourcePath);
    if (!asset) return Failed(fmt::format("the settings document '{}' is missing", resourcePath));
    // The path doubles as the source name, so messages from Parse name the resource.
    return Parse(asset->text, std::string(resourcePath));
}

SettingsLoadResult FirebaseSettings::Parse(std::string_view text, const std::string& source) {
    engine::JsonDocument doc;
    if (!doc.Parse(text, source)) return Failed(fmt::format("the settings document '{}' is not valid JSON", source));
    engine::ReadContext context(source);
    engine::JsonIn root(&doc.value(), context, "");
    if (!root.IsObject()) return Failed(fmt::format("the settings document '{}' does not hold an object", source));
    // The settings are created before reading, so the dereference below is valid and fields the
    // document leaves out keep their initial values.
    SettingsLoadResult result{FirebaseSettings{}, {}};
    engine::FieldTable<FirebaseSettings>::Of().Read(root, *result.settings);
    // Walks the document's own members, not the table, so a name the table doesn't know is noted
    // too. For {"InitialCoin": 0, "AdInfo": null}, IsSet answers true for "InitialCoin" and false
    // for "AdInfo".
    root.ForEachMember([&](const std::string& key, const engine::JsonIn& value) {
        if (!value.IsNull()) result.settings->setMembers.push_back(key);
    });
    return result;
}

bool FirebaseSettings::IsSet(std::string_view member) const {
    return std::find(setMembers.begin(), setMembers.end(), member) != setMembers.end();
}

void FirebaseSettings::Fields(engine::FieldTable<FirebaseSettings>& t) {
    using S = FirebaseSettings;
    // Each text is the member's name in the document. A new setting needs an entry here to be
    // read; setMembers has none because Parse fills it.
    t.Add("MinVersionInfo", &S::MinVersionInfo)
        .Add("RateUsInfo", &S::RateUsInfo)
        .Add("ShareInfo", &S::ShareInfo)
        .Add("AdInfo", &S::AdInfo)
        .Add("WatchForReward", &S::WatchForReward)
        .Add("EnableFeatureInfo", &S::EnableFeatureInfo)
        .Add("CrossPromotionInfo", &S::CrossPromotionInfo)
        .Add("CarInfoList", &S::CarInfoList)
        .Add("CoinRewardList", &S::CoinRewardList)
        .Add("DailyBonusList", &S::DailyBonusList)
        .Add("MapInfoList", &S::MapInfoList)
        .Add("AnimatedObstacleList", &S::AnimatedObstacleList)
        .Add("DifficultyLevels", &S::DifficultyLevels)
        .Add("VideoAdReward", &S::VideoAdReward)
        .Add("LevelScoreBonus", &S::LevelScoreBonus)
        .Add("ScoreBonusFactor", &S::ScoreBonusFactor)
        .Add("InitialCoin", &S::InitialCoin)
        .Add("ABTestParameters", &S::ABTestParameters)
        .Add("Links", &S::Links)
        .Add("Services", &S::Services);
}

}  // namespace velmora
