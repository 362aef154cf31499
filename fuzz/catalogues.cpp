// The catalogues read beside the settings, each as its manager reads it: the levels, the driver's parts,
// the local notifications and the achievements. The first byte picks. (Level terrains are prefabs: prefab_scene covers them.)
// Seeds (first byte in hex, or - for none; globs from the repository, @samples: a short game run):
// seeds: 00 resources/Json/Levels.json
// seeds: 01 resources/Json/CharacterParts.json
// seeds: 02 resources/Json/LocalNotifications.json
// seeds: 03 resources/Json/Achievements_GooglePlay.json
#include "engine/core/GameObject.h"
#include "engine/json/Record.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/data/CharacterPart.h"
#include "game/economy/AchievementManager.h"
#include "game/garage/CharacterManager.h"
#include "game/level/LevelManager.h"
#include "game/services/LocalNotificationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    velmora_fuzz::FuzzWorld world;
    const std::string_view text = velmora_fuzz::Text(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        engine::GameObject::Create("levels")->AddComponent<velmora::LevelManager>()->ReadCatalogue(text, "Json/Levels");
        break;
    case 1: {
        velmora::CharacterPartCollection parts;
        engine::FromJson(text, parts, velmora::CharacterManager::CATALOGUE_PATH);
        break;
    }
    case 3:
        engine::GameObject::Create("achievements")->AddComponent<velmora::AchievementManager>()->ReadTaskDocument(
            text, velmora::AchievementManager::filePathGooglePlay);
        break;
    default:
        world.Write(std::string(velmora::LocalNotificationManager::kDocumentPath) + ".json", data + 1, size - 1);
        engine::GameObject::Create("notifications")->AddComponent<velmora::LocalNotificationManager>()->LoadNotificationData();
    }
    return 0;
}
