#pragma once
// What the small pop-ups reach for: the player's common record, the settings, the platform's opener and
// floating messages. Each answers nothing (or does nothing) when its manager is missing.

#include <memory>
#include <string>

namespace velmora {

class CommonData;
class FirebaseSettings;

namespace popup_support {

std::shared_ptr<CommonData> Common();
void SaveData();
const FirebaseSettings* Settings();
// A configured address, opened by the platform; an empty one is logged as not configured.
void OpenAddress(const std::string& address, const char* what);
void FloatingMessage(const std::string& messageOrKey);  // above the dialog, where it stays readable
bool HasChosenName();
void OpenLeaderboard();

}  // namespace popup_support
}  // namespace velmora
