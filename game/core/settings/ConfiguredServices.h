#pragma once
// Addresses and service identifiers the game is configured with; kept in the settings, never in code.
#include "game/core/settings/MapType.h"
#include "game/platform/ads/AdNetwork.h"

#include "engine/json/FieldTable.h"

#include <map>
#include <string>

namespace velmora {

struct LinkInfo {
    std::string StorePageUrl;
    std::string SocialPageUrl;
    std::string PrivacyPolicyUrl;
    std::string FeedbackEmail;
    std::string GooglePlaySharerUrl;  // the second network's web share address; the download link follows it

    static void Fields(engine::FieldTable<LinkInfo>& t) {
        t.Add("StorePageUrl", &LinkInfo::StorePageUrl)
            .Add("SocialPageUrl", &LinkInfo::SocialPageUrl)
            .Add("PrivacyPolicyUrl", &LinkInfo::PrivacyPolicyUrl)
            .Add("FeedbackEmail", &LinkInfo::FeedbackEmail)
            .Add("GooglePlaySharerUrl", &LinkInfo::GooglePlaySharerUrl);
    }
};

struct ServiceInfo {
    std::string PlayFabTitleId;
    std::map<MapType, std::string> GooglePlayLeaderboards;  // by map; keys are the map names
    std::map<MapType, std::string> GameCenterLeaderboards;
    std::string AdmobAppId;
    std::string AdmobBannerId;
    std::string AdmobInterstitialId;
    std::string AdmobRewardedVideoId;
    AdFill HouseAdFill = AdFill::Fill;  // the house network: Fill, NoFill or FailToLoad
    bool ConsentRequired = false;       // ask every player for consent, as where the law requires it

    static void Fields(engine::FieldTable<ServiceInfo>& t) {
        t.Add("PlayFabTitleId", &ServiceInfo::PlayFabTitleId)
            .Add("GooglePlayLeaderboards", &ServiceInfo::GooglePlayLeaderboards)
            .Add("GameCenterLeaderboards", &ServiceInfo::GameCenterLeaderboards)
            .Add("AdmobAppId", &ServiceInfo::AdmobAppId)
            .Add("AdmobBannerId", &ServiceInfo::AdmobBannerId)
            .Add("AdmobInterstitialId", &ServiceInfo::AdmobInterstitialId)
            .Add("AdmobRewardedVideoId", &ServiceInfo::AdmobRewardedVideoId)
            .Add("HouseAdFill", &ServiceInfo::HouseAdFill)
            .Add("ConsentRequired", &ServiceInfo::ConsentRequired);
    }
};

}  // namespace velmora
