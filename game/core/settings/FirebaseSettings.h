#pragma once
// The game's settings document, read once at start-up from "Json/Settings": economy, cars, maps, ad
// pacing, prompts, feature switches and configured addresses. Lookups are linear; the first match wins.
#include "game/core/data/OptionalRecordCodec.h"
#include "game/core/settings/ABTestParameter.h"
#include "game/core/settings/CarInfo.h"
#include "game/core/settings/ConfiguredServices.h"
#include "game/core/settings/Difficulty.h"
#include "game/core/settings/MapInfo.h"
#include "game/core/settings/RewardInfo.h"
#include "game/core/settings/SettingsRecords.h"

#include "engine/json/FieldTable.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct SettingsLoadResult;

class FirebaseSettings {
public:
    static constexpr const char* RESOURCE_PATH = "Json/Settings";

    velmora::MinVersionInfo MinVersionInfo;
    velmora::RateUsInfo RateUsInfo;
    velmora::ShareInfo ShareInfo;
    velmora::AdInfo AdInfo;
    WatchForRewardInfo WatchForReward;
    velmora::EnableFeatureInfo EnableFeatureInfo;
    std::optional<velmora::CrossPromotionInfo> CrossPromotionInfo;  // none: no cross-promotion
    std::vector<CarInfo> CarInfoList;
    std::vector<CoinReward> CoinRewardList;
    std::vector<DailyBonusInfo> DailyBonusList;
    std::vector<MapInfo> MapInfoList;
    std::vector<int> AnimatedObstacleList;
    std::map<int, Difficulty> DifficultyLevels;  // by the gate number it starts at
    int VideoAdReward = 0;
    int LevelScoreBonus = 0;
    float ScoreBonusFactor = 0;
    int InitialCoin = 0;
    std::vector<ABTestParameter> ABTestParameters;
    LinkInfo Links;
    ServiceInfo Services;

    const std::string& GetMinVersion() const { return MinVersionInfo.Android; }
    // Pointers into this document, null for none.
    const MapInfo* GetMapInfo() const;  // of the selected map (the game manager's)
    const MapInfo* GetMapInfo(MapType mapType) const;
    const MapInfo* GetNextMapInfo(MapType mapType) const;
    const ABTestParameter* GetABTestParameter(std::string_view key) const;

    // Reads the document; a missing resource or text that is not a JSON object answers the reason (also
    // logged). Members of the wrong kind are logged with their path and keep their defaults.
    static SettingsLoadResult Load(std::string_view resourcePath = RESOURCE_PATH);
    static SettingsLoadResult Parse(std::string_view text, const std::string& source);

    // Whether the document set the member (to anything but null): a record it left out reads as its zero
    // values, which are no setting at all.
    bool IsSet(std::string_view member) const;

    static void Fields(engine::FieldTable<FirebaseSettings>& t);

private:
    std::vector<std::string> setMembers;
};

struct SettingsLoadResult {
    std::optional<FirebaseSettings> settings;
    std::string error;  // why there are none
    explicit operator bool() const { return settings.has_value(); }
};

}  // namespace velmora
