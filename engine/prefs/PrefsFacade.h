#pragma once
// The static face the game calls (SecurePrefs::SetInt("Inventory_Coin", 5)), written once for both stores.
#include "engine/prefs/Prefs.h"

#include <string>
#include <string_view>

namespace engine {

template <PrefsKind kind>
class PrefsFacade {
public:
    static void SetInt(std::string_view key, int value) { Store().Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }

    // A key that is missing or holds another type answers the default.
    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().Get(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Store().Get(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().Get(key, std::string(defaultValue));
    }

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Writes every change since the last save in one transaction.
    static bool Save() { return Store().Save(); }

private:
    static PrefsStore& Store() { return Prefs::Store(kind); }
};

}  // namespace engine
