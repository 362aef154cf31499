/*
 * Keeps at most one hidden dialog per resource path and lends it out. Start fills the pool from
 * preloadPopUps; CreatePoolablePopUp takes an entry out and tracks it in activePopUps, and
 * PopUpBase::ClosePopUp brings it back through ReleasePopUp. Both containers hold Refs that can go
 * dead with a scene, so the methods that search them drop dead entries first.
 */
#include "game/core/popups/PopUpManager.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "game/core/CorvaneUtilities.h"
#include "game/core/popups/PopUpBase.h"

#include <algorithm>

namespace velmora {

void PopUpManager::Start() {
    LoadData();
    // The list is read only here, so a path passed to AddPreloadPopUp later is not pooled by it.
    for (const std::string& path : preloadPopUps) AddPopUpToPool(path);
    SetManagerReady();
}

void PopUpManager::AddPreloadPopUp(const std::vector<std::string>& popUpNames) {
    preloadPopUps.insert(preloadPopUps.end(), popUpNames.begin(), popUpNames.end());
}

void PopUpManager::AddPopUpToPool(const std::string& popUpName) {
    // Otherwise an entry whose object was destroyed would still count as pooled and block a new
    // one.
    DropDeadEntries();
    if (poolablePopUpDict.count(popUpName)) return;
    engine::GameObject* made = engine::Instantiate(popUpName, &transform());
    if (!made) return;
    made->SetActive(false);
    poolablePopUpDict[popUpName] = made;
    // Runs the same hook as a return to the pool, so overrides see preloaded and returned dialogs
    // alike.
    if (auto* popUp = made->GetComponent<PopUpBase>()) popUp->ReleasePopUp();
}

engine::GameObject* PopUpManager::CreatePoolablePopUp(const std::string& popUpName, engine::Transform* parent) {
    DropDeadEntries();
    engine::GameObject* shown = nullptr;
    auto pooled = poolablePopUpDict.find(popUpName);
    if (pooled != poolablePopUpDict.end()) {
        shown = pooled->second.Get();
        // While the instance is showing its path has no entry, so a second request for the path
        // makes a fresh one.
        poolablePopUpDict.erase(pooled);
        CorvaneUtilities::PlaceUnder(*shown, parent, true);
        shown->SetActive(true);
        if (auto* popUp = shown->GetComponent<PopUpBase>()) {
            // Set before the reset because ReleasePopUp later uses this name as the pool key.
            popUp->popUpName = popUpName;
            popUp->ResetPopUp();
        }
    } else {
        shown = CreatePopUp(popUpName, parent);
    }
    if (shown) activePopUps.push_back(shown);
    return shown;
}

engine::GameObject* PopUpManager::CreatePopUp(const std::string& popUpName, engine::Transform* parent) {
    return CorvaneUtilities::CreatePopUp(popUpName, parent);
}

void PopUpManager::ReleasePopUp(PopUpBase& popUp) {
    DropDeadEntries();
    engine::GameObject* object = popUp.gameObject();
    auto held = poolablePopUpDict.find(popUp.popUpName);
    // Happens when AddPopUpToPool made another instance for the path while this one was showing.
    // The newcomer is destroyed, and its Ref in activePopUps is dropped by a later
    // DropDeadEntries.
    if (held != poolablePopUpDict.end() && held->second.Get() != object) {  // the path has its pooled one
        engine::Destroy(object);
        return;
    }
    // Moved out of the scene's canvas, or it would be destroyed with that scene.
    object->transform().SetParent(&transform(), false);
    popUp.ReleasePopUp();
    poolablePopUpDict[popUp.popUpName] = object;
    std::erase_if(activePopUps, [&](const engine::Ref<engine::GameObject>& r) { return r.Get() == object; });
    object->SetActive(false);
}

void PopUpManager::CloseAllPopUps() {
    // A copy, because closing a pooled dialog erases it from activePopUps in the middle of the
    // loop.
    std::vector<engine::Ref<engine::GameObject>> open = activePopUps;
    // Newest first, so dialogs close in the reverse of the order they were opened.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (engine::GameObject* object = it->Get())
            if (auto* popUp = object->GetComponent<PopUpBase>()) popUp->ClosePopUp();
    activePopUps.clear();
}

void PopUpManager::PrintActivePopUps() {
    DropDeadEntries();
    engine::Log::Info("Active PopUp Count : {}", activePopUps.size());
}

// Pop-ups left open at a scene change are destroyed with their scene.
void PopUpManager::DropDeadEntries() {
    std::erase_if(activePopUps, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    std::erase_if(poolablePopUpDict, [](const auto& entry) { return !entry.second; });
}

}  // namespace velmora
