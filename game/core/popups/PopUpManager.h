#pragma once
// Dialogs by resource path. Frequently used ones are made once and kept hidden under the manager (which
// survives scene loads), one per path; asking for a path whose pooled one is showing makes a fresh one.
#include "engine/core/Ref.h"
#include "game/core/SingletonComponent.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace velmora {

class PopUpBase;

class PopUpManager : public SingletonComponent<PopUpManager> {
public:
    std::map<std::string, engine::Ref<engine::GameObject>> poolablePopUpDict;  // hidden, ready
    std::vector<std::string> preloadPopUps;
    std::optional<std::string> audioClosePopUp;  // sound key played when any pop-up closes
    std::vector<engine::Ref<engine::GameObject>> activePopUps;

    void Start() override;

    void AddPreloadPopUp(const std::vector<std::string>& popUpNames);
    void AddPopUpToPool(const std::string& popUpName);
    // The hidden instance for the path (reset, tracked, poolable), else a fresh one (tracked, not poolable).
    engine::GameObject* CreatePoolablePopUp(const std::string& popUpName, engine::Transform* parent = nullptr);
    // A fresh instance under `parent` (the scene's first canvas when none), stretched over it; not tracked.
    engine::GameObject* CreatePopUp(const std::string& popUpName, engine::Transform* parent = nullptr);
    void ReleasePopUp(PopUpBase& popUp);
    void CloseAllPopUps();
    void PrintActivePopUps();

private:
    void DropDeadEntries();
};

}  // namespace velmora
