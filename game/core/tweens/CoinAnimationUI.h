#pragma once
// The coin spray: a fixed number of coins fly along curved paths from one interface point to another
// (screen pixels, the canvas's world space), leaving one, then in groups; the callback runs once, when the
// last coin arrives. The spray is the same whatever amount it stands for. One lives on the game manager.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>

namespace engine {
template <class T> class FieldTable;
}

namespace velmora {

class CoinAnimationUI : public engine::Component {
public:
    static constexpr const char* PREFAB_COIN_FOR_ANIMATION = "Prefabs/CoinForAnimation";

    int animatableCoinCount = 30;
    float flyDuration = 1;
    int mod = 2;  // a pause after every mod-th coin; 0: after the first only; -1: after each
    float randomMax = 2;
    float randomMin = 1.2f;
    float totalDuration = 1;

    static void Fields(engine::FieldTable<CoinAnimationUI>& t);
    static CoinAnimationUI* Find();  // the game manager's; null before start-up has added it

    void StartCoinAnimation(int coinAmount, engine::Vector3 startPosition, engine::Vector3 endPosition,
                            std::function<void()> onCompleteCallback);
    bool PausesAfter(int coinIndex) const;

private:
    engine::Routine Spray(engine::Vector3 start, engine::Vector3 end, std::function<void()> onComplete);
    void FlyOne(engine::Vector3 start, engine::Vector3 end, const std::function<void()>& arrived);
};

}  // namespace velmora
