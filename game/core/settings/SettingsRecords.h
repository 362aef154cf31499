#pragma once
// The small records of the settings document: version gate, prompts, sharing, ads and feature switches.
#include "engine/json/FieldTable.h"

#include <string>
#include <utility>

namespace velmora {

enum class SocialShareType : int { None = 0, Facebook = 1, GooglePlus = 2 };

struct MinVersionInfo {
    std::string Android;  // the minimum version on every platform

    static void Fields(engine::FieldTable<MinVersionInfo>& t) { t.Add("Android", &MinVersionInfo::Android); }
};

struct RateUsInfo {
    int AskPeriod = 0;  // plays between two prompts
    bool OnlyAskAfterHighscore = false;

    static void Fields(engine::FieldTable<RateUsInfo>& t) {
        t.Add("AskPeriod", &RateUsInfo::AskPeriod).Add("OnlyAskAfterHighscore", &RateUsInfo::OnlyAskAfterHighscore);
    }
};

struct ShareInfo {
    SocialShareType ShareType = SocialShareType::None;
    bool Enable = false;  // the share-to-unlock car offer
    int Period = 0;       // minutes a share button stays hidden after a share
    int CarId = 0;        // the car share-to-unlock gives
    std::string Link;

    static void Fields(engine::FieldTable<ShareInfo>& t) {
        t.Add("ShareType", &ShareInfo::ShareType)
            .Add("Enable", &ShareInfo::Enable)
            .Add("Period", &ShareInfo::Period)
            .Add("CarId", &ShareInfo::CarId)
            .Add("Link", &ShareInfo::Link);
    }
};

struct AdInfo {
    int AdShowMinValue = 0;  // plays before any interstitial
    bool ShowAdAfterSuccess = false;
    bool ShowAdAfterRevive = false;

    static void Fields(engine::FieldTable<AdInfo>& t) {
        t.Add("AdShowMinValue", &AdInfo::AdShowMinValue)
            .Add("ShowAdAfterSuccess", &AdInfo::ShowAdAfterSuccess)
            .Add("ShowAdAfterRevive", &AdInfo::ShowAdAfterRevive);
    }
};

struct WatchForRewardInfo {
    int Distance = 0;    // whole distance driven before a continue is offered
    int Percentage = 0;  // of the best distance

    static void Fields(engine::FieldTable<WatchForRewardInfo>& t) {
        t.Add("Distance", &WatchForRewardInfo::Distance).Add("Percentage", &WatchForRewardInfo::Percentage);
    }
};

struct EnableFeatureInfo {
    bool EnableClearLinesButton = false;
    bool EnableLeaderboard = false;
    bool EnableAntiRollBar = false;

    static void Fields(engine::FieldTable<EnableFeatureInfo>& t) {
        t.Add("EnableClearLinesButton", &EnableFeatureInfo::EnableClearLinesButton)
            .Add("EnableLeaderboard", &EnableFeatureInfo::EnableLeaderboard)
            .Add("EnableAntiRollBar", &EnableFeatureInfo::EnableAntiRollBar);
    }
};

struct CrossPromotionInfo {
    std::string title;
    std::string description;
    std::string promoImagePath;  // a sprite resource path
    std::string appStoreUrl;

    static void Fields(engine::FieldTable<CrossPromotionInfo>& t) {
        t.Add("title", &CrossPromotionInfo::title)
            .Add("description", &CrossPromotionInfo::description)
            .Add("promoImagePath", &CrossPromotionInfo::promoImagePath)
            .Add("appStoreUrl", &CrossPromotionInfo::appStoreUrl);
    }
};

}  // namespace velmora

template <> struct engine::EnumNames<velmora::SocialShareType> {
    static constexpr std::pair<velmora::SocialShareType, const char*> entries[] = {
        {velmora::SocialShareType::None, "None"},
        {velmora::SocialShareType::Facebook, "Facebook"},
        {velmora::SocialShareType::GooglePlus, "GooglePlus"}};
};
