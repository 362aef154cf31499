#pragma once
// One page of the map selection: the map's name, gravity, best distance and, while locked, its price.
// A tap plays an unlocked map and buys a locked one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/settings/MapInfo.h"
#include "game/core/settings/MapType.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class CommonData;
class LocalizedUI;

class MapButtonUI : public engine::Component {
public:
    engine::Ref<LocalizedUI> title;
    engine::Ref<LocalizedUI> gravity;
    engine::Ref<LocalizedUI> price;        // optional
    engine::Ref<LocalizedUI> maxDistance;  // its parent is the best-distance line
    std::vector<engine::Ref<engine::GameObject>> stateList;  // [0] locked, [1] unlocked
    bool isLocked = false;
    MapType mapType = MapType::Earth;
    MapInfo mapInfo;
    float maxDist = 0;

    static void Fields(engine::FieldTable<MapButtonUI>& t);

    void Start() override;
    void ReadState();
    void RefreshInfo();
    void MapSelected();

    // A map with no price is never locked, whatever the record holds.
    static bool IsMapLocked(const MapInfo& info, const CommonData* common);
    // Earth-like gravity reads as the usual 9.81, lighter maps show their own figure.
    static std::string GravityText(float gravity);

private:
    void PlayMap();
    void BuyMap();
};

}  // namespace velmora
