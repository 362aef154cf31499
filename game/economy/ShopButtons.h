#pragma once
// The buttons that open the free shop: the shop button of a screen (which names the screen in the log)
// and the coin counter's button.
#include "engine/core/Component.h"

#include <string>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class ShopMainUI : public engine::Component {
public:
    std::string sceneKey;

    static void Fields(engine::FieldTable<ShopMainUI>& t);
    void Start() override;
    void ShopButtonClicked();
};

class CoinUI : public engine::Component {
public:
    void Start() override;
};

}  // namespace velmora
