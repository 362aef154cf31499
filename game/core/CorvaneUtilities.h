#pragma once
// Small helpers shared by every part of the game.
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace velmora {

class CorvaneUtilities {
public:
    // Groups of three digits set off by "." (12500 -> "12.500").
    static std::string ToFormattedThousands(int64_t number);
    // False when either text is not a dotted version of two to four numbers.
    static bool IsVersionLessThan(std::string_view version, std::string_view other);
    static bool IsVersionLessThanOrEqual(std::string_view version, std::string_view other);
    // "45min", or "2hr 5min" from 60 minutes on.
    static std::string GetTimerText(int minutesLeft);
    static std::string GenerateNickName();  // two made-up names, "Shavo Kelu"
    static std::string GenerateName(int len);
    static std::string GenerateRandomPlayerName();  // "Player_<1..99999>_<1..99999>"
    static bool CheckProbability(int percent);      // true with percent/100 odds
    // "#RRGGBB" or "RRGGBBAA" (also with "0x"); a malformed text reads as black.
    static engine::Color HexToColor(std::string_view hex);

    static bool IsDownloadSourceGooglePlay();
    static bool IsDownloadSourceAmazonStore();
    static void SendEMail(const std::string& email, const std::string& subject, const std::string& body);
    static std::string MailAddress(const std::string& email, const std::string& subject, const std::string& body);

    // A template made under `parent` (the scene's first canvas when none) at scale 1 and position 0.
    static engine::GameObject* CreateUIPrefab(std::string_view path, engine::Transform* parent = nullptr);
    static engine::GameObject* CreateUIPrefabWithPool(std::string_view poolName, engine::Transform* parent = nullptr);
    // As CreateUIPrefab, and stretched over its parent: pop-ups that are not pooled.
    static engine::GameObject* CreatePopUp(std::string_view prefabPath, engine::Transform* parent = nullptr);

    // Where interface pieces go: under `parent`, else the scene's first canvas; scale 1, position 0.
    static void PlaceUnder(engine::GameObject& object, engine::Transform* parent, bool stretch);
    static engine::Transform* FirstCanvas();
};

}  // namespace velmora
