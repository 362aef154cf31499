#pragma once
// One booster on sale for the current rally: bought once per rally, with the coins it costs.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/settings/BoosterInfo.h"

#include <string>

namespace engine {
class Button;
template <class T> class FieldTable;
}  // namespace engine

namespace velmora {

class LocalizedUI;

class BoosterButtonUI : public engine::Component {
public:
    BoosterInfo boosterInfo;
    engine::Ref<LocalizedUI> priceLabel;
    engine::Ref<engine::Button> button;  // none: the one on this object

    static void Fields(engine::FieldTable<BoosterButtonUI>& t);
    void Start() override;
    void UseBooster();

    static std::string BoosterName(BoosterType type);
};

}  // namespace velmora
